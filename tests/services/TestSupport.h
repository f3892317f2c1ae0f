/*
 * Gives service tests a disposable folder, the shipped settings and game services kept in memory.
 * The folder lives as long as its TempDir object, so that object has to be declared before
 * whatever uses files in it. The in-memory services leave their maps and counters public: a test
 * fills them beforehand and reads them afterwards, while the game sees only the interface. Their
 * callbacks run inside the call, with no waiting.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "services/GameServices.h"
#include "services/ServicesConfig.h"

namespace tessera::services::test {

// A folder of its own under the system's temporary folder, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessera-services-XXXXXX").string();
        // mkdtemp replaces the six X characters in the string itself, hence the writable copy. If
        // it fails the path stays empty.
        path = mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
    }
    ~TempDir() {
        std::error_code error;
        // The error code keeps a failed removal from throwing out of a destructor, and an empty
        // path is left alone.
        if (!path.empty()) std::filesystem::remove_all(path, error);
    }
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

#ifdef TESSERA_ASSETS_DIR
// The game's own declaration of its cloud variables and leaderboards.
inline GameServicesSettings ShippedSettings() {
    const ServicesConfigResult loaded = ServicesConfig::Load(TESSERA_ASSETS_DIR "/config/services.json");
    // A configuration that does not load gives empty settings here, not a failed test.
    return loaded.config ? loaded.config->gameServices : GameServicesSettings{};
}
#endif

// Cloud variables in memory, with a record of what the game asked for.
class FakeGameServices : public IGameServices {
public:
    // std::less<> allows lookups by string_view without building a string.
    std::map<std::string, std::string, std::less<>> texts;
    std::set<std::string, std::less<>> kept;  // names the game asked to leave alone
    std::map<std::string, int64_t, std::less<>> numbers;
    int saves = 0;
    std::vector<std::pair<std::string, int64_t>> submitted;

    void SignIn(bool, std::function<void(bool)> onComplete) override { onComplete(false); }
    void SignOut() override {}
    bool IsSignedIn() const override { return false; }
    std::string GetPlayerId() const override { return {}; }
    std::string GetPlayerDisplayName() const override { return {}; }

    std::string GetText(std::string_view name) const override {
        const auto found = texts.find(name);
        return found == texts.end() ? std::string() : found->second;
    }
    void SetText(std::string_view name, std::string_view value) override {
        // A name in kept ignores new text silently. Numbers are not held back this way.
        if (!kept.contains(name)) texts[std::string(name)] = value;
    }
    void KeepStoredValue(std::string_view name) override { kept.emplace(name); }
    uint32_t GetUnsigned(std::string_view name) const override { return static_cast<uint32_t>(Number(name, 0)); }
    void SetUnsigned(std::string_view name, uint32_t value) override { numbers[std::string(name)] = value; }
    // A currency never set reads as 100, an unsigned number as 0. Both share one map, so a name
    // set through one is seen by the other.
    int64_t GetCurrency(std::string_view name) const override { return Number(name, 100); }
    void SetCurrency(std::string_view name, int64_t value) override { numbers[std::string(name)] = value; }
    void SaveStorage() override { ++saves; }

    void SubmitScore(std::string_view id, int64_t score) override { submitted.emplace_back(id, score); }
    void ShowLeaderboard(std::string_view) override {}
    void LoadScores(std::string_view, std::function<void(std::vector<ScoreEntry>)> onLoaded) override {
        onLoaded({});
    }

private:
    int64_t Number(std::string_view name, int64_t fallback) const {
        const auto found = numbers.find(name);
        return found == numbers.end() ? fallback : found->second;
    }
};

}  // namespace tessera::services::test

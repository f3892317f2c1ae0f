#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/SqliteDatabase.h"

namespace tessera::services {

enum class VariableKind { Text, Unsigned, Currency };

std::string_view VariableKindName(VariableKind kind);
std::optional<VariableKind> VariableKindFromName(std::string_view name);

// A cloud variable's stored value: text for the text kind, number otherwise.
struct CloudVariable {
    VariableKind kind = VariableKind::Text;
    std::string text;
    int64_t number = 0;
};

struct LocalPlayer {
    std::string id;
    std::string name;
};

struct LeaderboardRow {
    std::string playerId;
    std::string playerName;
    int64_t value = 0;
    int rank = 0;
    int64_t dateMillis = 0;  // when this best score was reached, ms since 1970 UTC
};

// The file <data-dir>/cloud.sqlite: the device's variables, the local players
// with their own variables, and the leaderboards. A file that is damaged or
// not ours is moved aside, never overwritten.
class CloudStore {
public:
    static constexpr const char* FILE_NAME = "cloud.sqlite";

    // Never fails: with no usable folder the store lives in memory for this run.
    static CloudStore Open(const std::filesystem::path& dataDir);

    bool IsPersistent() const { return persistent; }
    // Where a damaged or foreign file was put, when one was found.
    const std::optional<std::filesystem::path>& MovedAsidePath() const { return movedAside; }

    // An empty player id is the device's own copy.
    std::map<std::string, CloudVariable> ReadVariables(const std::string& playerId);
    // All in one transaction: afterwards the file holds all of them or none.
    bool WriteVariables(const std::string& playerId, const std::map<std::string, CloudVariable>& variables);

    std::vector<LocalPlayer> Players();
    std::optional<LocalPlayer> FindPlayer(const std::string& playerId);
    bool AddPlayer(const LocalPlayer& player, int64_t createdMillis);
    std::optional<std::string> RememberedPlayer();
    bool SetRememberedPlayer(const std::optional<std::string>& playerId);

    // Keeps the player's best value; the date is that of the best.
    bool SubmitScore(const std::string& leaderboardId, const std::string& playerId, int64_t value, int64_t dateMillis);
    std::vector<LeaderboardRow> Scores(const std::string& leaderboardId);

    // Tests stop the program here, between two rows of a save.
    void SetSaveObserver(std::function<void()> observer) { saveObserver = std::move(observer); }

private:
    CloudStore() = default;
    bool CreateSchema();

    SqliteDatabase db;
    bool persistent = false;
    std::optional<std::filesystem::path> movedAside;
    std::function<void()> saveObserver;
};

}  // namespace tessera::services

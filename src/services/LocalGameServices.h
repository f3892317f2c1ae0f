#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "services/CloudStore.h"
#include "services/GameServices.h"
#include "services/SaveWorker.h"
#include "services/ServicesConfig.h"

namespace tessera::services {

// The game-services platform of this computer: local players instead of
// accounts, variables and leaderboards in <data-dir>/cloud.sqlite. The device
// keeps one copy of the variables for play without sign-in, and every player
// keeps their own, so children sharing a computer each have their progress.
class LocalGameServices final : public IGameServices {
public:
    // The platform's own name screen: called with the players already known;
    // answers once with a name, or with none when the child cancels.
    using NameAnswer = std::function<void(std::optional<std::string> name)>;
    using NamePrompt = std::function<void(const std::vector<LocalPlayer>& knownPlayers, NameAnswer answer)>;
    // The platform's own leaderboard screen: rank, name and score lines.
    using LeaderboardScreen = std::function<void(const std::string& leaderboardId, std::vector<LeaderboardRow> rows)>;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr size_t MAX_NAME_BYTES = 64;

    // Where the writes of saves and scores happen. The game saves on a worker
    // so a frame never waits for the disk; tests that read the file right
    // after a save write here.
    enum class Saving { OnThisThread, OnWorker };

    LocalGameServices(const std::filesystem::path& dataDir, GameServicesSettings settings,
                      Saving saving = Saving::OnThisThread);
    ~LocalGameServices() override;

    // Reports the start and the load of the stored variables at the next Update().
    void Start();
    // Once per frame on the main thread: delivers completion handlers and events.
    void Update();
    // Returns once every save and score asked so far is on disk (or failed).
    void WaitForSaves();

    void SetNamePrompt(NamePrompt prompt) { namePrompt = std::move(prompt); }
    void SetLeaderboardScreen(LeaderboardScreen screen) { leaderboardScreen = std::move(screen); }
    void SetClock(Clock clock) { now = std::move(clock); }

    // After the saves asked so far.
    CloudStore& Store() {
        WaitForSaves();
        return store;
    }
    std::vector<LeaderboardRow> LeaderboardRows(const std::string& leaderboardId);

    void SignIn(bool autoCloudLoad, std::function<void(bool success)> onComplete) override;
    bool WasSignInCancelled() const override { return cancelled; }
    bool CanTakeGuestProgress() override;
    void TakeGuestProgress() override;
    void SignOut() override;
    bool IsSignedIn() const override { return player.has_value(); }
    bool IsInitialized() const override { return initialized; }
    std::string GetPlayerId() const override { return player ? player->id : std::string(); }
    std::string GetPlayerDisplayName() const override { return player ? player->name : std::string(); }

    std::string GetText(std::string_view name) const override;
    void SetText(std::string_view name, std::string_view value) override;
    uint32_t GetUnsigned(std::string_view name) const override;
    void SetUnsigned(std::string_view name, uint32_t value) override;
    int64_t GetCurrency(std::string_view name) const override;
    void SetCurrency(std::string_view name, int64_t value) override;
    void SaveStorage() override;
    bool IsStoredValueReadable(std::string_view name) const override { return !unreadable.contains(name); }
    void KeepStoredValue(std::string_view name) override { kept.emplace(name); }
    std::optional<std::filesystem::path> SetAsideStoredValue(std::string_view name) override;
    std::optional<std::string> SaveProblem() const override;

    void SubmitScore(std::string_view leaderboardId, int64_t score) override;
    void ShowLeaderboard(std::string_view leaderboardId) override;
    void LoadScores(std::string_view leaderboardId, std::function<void(std::vector<ScoreEntry>)> onLoaded) override;

private:
    void Post(std::function<void()> action) { pending.push_back(std::move(action)); }
    // The store for the main thread: after the saves asked so far, and held.
    std::unique_lock<std::mutex> UseStore();
    // Runs a write of the store here or on the worker, in the order asked;
    // a waiting write of the same key is replaced by this one.
    // `write` answers whether it reached the store.
    void Write(std::string key, std::function<bool(CloudStore&)> write);
    // The active copy's stored values over the declared defaults.
    void ReloadValues();
    const CloudVariable* Find(std::string_view name, VariableKind kind) const;
    CloudVariable* FindWritable(std::string_view name, VariableKind kind);
    bool IsLeaderboard(std::string_view leaderboardId) const;
    void AnswerName(std::optional<std::string> name, bool autoCloudLoad, const std::function<void(bool)>& onComplete);
    void FinishSignIn(const LocalPlayer& signedIn, bool autoCloudLoad, const std::function<void(bool)>& onComplete);
    int64_t NowMillis() const;

    CloudStore store;
    GameServicesSettings settings;
    std::optional<LocalPlayer> player;
    std::map<std::string, CloudVariable, std::less<>> values;
    // Stored rows the game cannot read, and values the game asked to keep: saves leave both alone.
    std::set<std::string, std::less<>> unreadable;
    std::set<std::string, std::less<>> kept;
    std::deque<std::function<void()>> pending;
    NamePrompt namePrompt;
    LeaderboardScreen leaderboardScreen;
    Clock now = [] { return std::chrono::system_clock::now(); };
    bool started = false;
    bool initialized = false;  // OnInitializeComplete has been raised
    bool signingIn = false;
    bool cancelled = false;  // the last sign-in ended with the name screen cancelled
    // An answer from a screen that outlives the platform must find it gone.
    std::shared_ptr<LocalGameServices*> self;

    std::mutex storeMutex;  // the store, between the main thread and the worker
    mutable std::mutex problemMutex;
    std::optional<std::string> problem;  // the store's, as of the last write
    uint64_t writesAsked = 0;              // main thread only: the number of the last write asked
    uint64_t writesReported = 0;           // main thread only: OnSaveComplete raised up to this one
    std::atomic<uint64_t> writesDone{0};   // the number of the last write finished
    std::atomic<bool> lastWriteFailed{false};
    // Last, so it is gone (every write done) before anything it writes to.
    std::unique_ptr<SaveWorker> worker;
};

}  // namespace tessera::services

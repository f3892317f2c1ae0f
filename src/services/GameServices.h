#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"

namespace tessera::services {

// One line of a leaderboard as the game sees it.
struct ScoreEntry {
    std::string userId;
    int64_t value = 0;
    int rank = 0;  // 1 is the best; equal values share a rank
    std::chrono::system_clock::time_point date;
};

// The cloud game-services platform: only what the game calls. Completion
// handlers and events arrive on the main thread, never from inside the call
// that caused them.
class IGameServices {
public:
    virtual ~IGameServices() = default;

    engine::Event<> OnInitializeComplete;        // the platform has started
    engine::Event<bool> OnSignedInChanged;       // new state, after every sign-in and sign-out
    engine::Event<bool> OnLoadComplete;          // stored variables loaded (success flag)
    // On the main thread, after saves asked with SaveStorage reached storage
    // or failed (SaveProblem then says why). A platform that saves in the
    // background raises it a frame or more after the ask.
    engine::Event<> OnSaveComplete;

    // onComplete is called once with the outcome; on success with
    // autoCloudLoad the variables are loaded and OnLoadComplete follows.
    virtual void SignIn(bool autoCloudLoad, std::function<void(bool success)> onComplete) = 0;
    // After a failed sign-in: whether the player turned it down (cancelled the
    // platform's own screen), which is no fault to report.
    virtual bool WasSignInCancelled() const { return false; }
    // A signed-in player whose own copy was never saved, while the copy kept
    // for play without sign-in holds progress: what the child played before
    // signing in can come along, once.
    virtual bool CanTakeGuestProgress() { return false; }
    // Copies that progress into the signed-in player's own copy, stores it and
    // loads it (OnLoadComplete follows).
    virtual void TakeGuestProgress() {}
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    // Whether OnInitializeComplete has been raised: a screen made after the
    // platform started still learns that it did.
    virtual bool IsInitialized() const { return false; }
    virtual std::string GetPlayerId() const = 0;           // empty when signed out
    virtual std::string GetPlayerDisplayName() const = 0;  // empty when signed out

    // Cloud variables. A write is read back at once; SaveStorage keeps it
    // (what is shown is what is saved, though the disk may take a while).
    virtual std::string GetText(std::string_view name) const = 0;
    virtual void SetText(std::string_view name, std::string_view value) = 0;
    virtual uint32_t GetUnsigned(std::string_view name) const = 0;
    virtual void SetUnsigned(std::string_view name, uint32_t value) = 0;
    virtual int64_t GetCurrency(std::string_view name) const = 0;
    virtual void SetCurrency(std::string_view name, int64_t value) = 0;  // negative values are refused
    virtual void SaveStorage() = 0;

    // What keeps stored progress safe; a platform that never refuses a stored
    // value or fails a save keeps these defaults.
    // False when a value is stored but not in the variable's kind or type: it
    // is not absent, so the game must not start that part of its progress
    // afresh, and the platform never writes over it.
    virtual bool IsStoredValueReadable(std::string_view /*name*/) const { return true; }
    // Leaves the stored value untouched by saves until the next load.
    virtual void KeepStoredValue(std::string_view /*name*/) {}
    // Copies the stored text, byte for byte, to a file of its own; the file, or none.
    virtual std::optional<std::filesystem::path> SetAsideStoredValue(std::string_view /*name*/) { return std::nullopt; }
    // Why saves do not reach storage (naming the file or folder), while they do not.
    virtual std::optional<std::string> SaveProblem() const { return std::nullopt; }

    // Leaderboards, by configured identifier.
    virtual void SubmitScore(std::string_view leaderboardId, int64_t score) = 0;
    virtual void ShowLeaderboard(std::string_view leaderboardId) = 0;
    virtual void LoadScores(std::string_view leaderboardId,
                            std::function<void(std::vector<ScoreEntry>)> onLoaded) = 0;
};

}  // namespace tessera::services

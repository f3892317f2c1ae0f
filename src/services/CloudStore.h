#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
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

    // How long a save waits for another program holding the file.
    static constexpr std::chrono::milliseconds BUSY_WAIT{2000};
    // How long the start waits for it before playing from memory.
    static constexpr std::chrono::milliseconds OPEN_WAIT{10000};

    // Never fails: with no usable folder, or one whose store another program
    // holds for longer than `busyWait`, the store lives in memory for this run.
    static CloudStore Open(const std::filesystem::path& dataDir, std::chrono::milliseconds busyWait = OPEN_WAIT);

    bool IsPersistent() const { return persistent; }
    // Where a damaged or foreign file was put, when one was found.
    const std::optional<std::filesystem::path>& MovedAsidePath() const { return movedAside; }
    // Why saves do not reach the disk (naming the file or folder), while they do not.
    const std::optional<std::string>& Problem() const { return problem; }

    // An empty player id is the device's own copy. A row that is there but not
    // of a known kind, or whose value is not of its kind's type, is left out of
    // the answer and named in `unreadable`: it is not absent, and must not be
    // written over.
    std::map<std::string, CloudVariable> ReadVariables(const std::string& playerId,
                                                       std::set<std::string>* unreadable = nullptr);
    // All in one transaction: afterwards the file holds all of them or none.
    bool WriteVariables(const std::string& playerId, const std::map<std::string, CloudVariable>& variables);

    // Copies bytes the game cannot read into a new file beside the store,
    // named after `label` and the time; the file, or none when it cannot be written.
    std::optional<std::filesystem::path> KeepAside(std::string_view label, std::string_view bytes) const;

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
    std::filesystem::path folder;  // empty while nothing can be kept
    bool persistent = false;
    std::optional<std::string> problem;
    std::optional<std::filesystem::path> movedAside;
    std::function<void()> saveObserver;
};

}  // namespace tessera::services

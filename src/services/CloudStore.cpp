/*
 * Keeps device variables, local players, their own variables and leaderboard scores in one SQLite
 * database, which is either a file on disk or a database in memory. Open must come first: it
 * checks an existing file, then adopts it, fills it when blank or renames it, and turns to memory
 * when the disk cannot be used. The reading and writing methods run their SQL on the `db` it
 * leaves behind, whichever kind that is. The statements that save are also used by the check at
 * start, so a file without the needed tables or keys is refused before play begins. `persistent`
 * and `problem` carry the outcome on to later saves.
 */
#include "services/CloudStore.h"

#include "engine/DataNotices.h"
#include "engine/DurableFile.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>

namespace tessera::services {
namespace {

// "TESS" in the file header, so a file of another program is told from ours.
constexpr int64_t APPLICATION_ID = 0x54455353;
constexpr int64_t SCHEMA_VERSION = 1;

// One transaction, so a failure halfway leaves neither tables nor header numbers once CreateSchema
// rolls back. The `value` columns of the two variable tables and of `device` have no declared
// type: SQLite then keeps a bound integer as an integer and a text as a text, which the type tests
// on reading rely on.
constexpr std::string_view SCHEMA = R"sql(
BEGIN;
CREATE TABLE variables(
    name TEXT PRIMARY KEY,
    kind TEXT NOT NULL CHECK (kind IN ('text', 'unsigned', 'currency')),
    value NOT NULL);
CREATE TABLE players(
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    created INTEGER NOT NULL);
CREATE TABLE player_variables(
    player_id TEXT NOT NULL REFERENCES players(id),
    name TEXT NOT NULL,
    kind TEXT NOT NULL CHECK (kind IN ('text', 'unsigned', 'currency')),
    value NOT NULL,
    PRIMARY KEY (player_id, name));
CREATE TABLE scores(
    leaderboard TEXT NOT NULL,
    player_id TEXT NOT NULL REFERENCES players(id),
    value INTEGER NOT NULL,
    date INTEGER NOT NULL,
    PRIMARY KEY (leaderboard, player_id));
CREATE TABLE device(
    key TEXT PRIMARY KEY,
    value NOT NULL);
PRAGMA application_id = 1413829459;
PRAGMA user_version = 1;
COMMIT;
)sql";
// The raw string above cannot name the constant and spells the id in decimal, so this stops the
// build when the constant changes without it.
static_assert(APPLICATION_ID == 1413829459);

// The saves' own statements: a table of our name without the keys they lean on
// (an edited or older file) cannot take them, so it is not our store.
constexpr std::string_view WRITE_DEVICE_VARIABLE =
    "INSERT INTO variables(name, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(name) DO UPDATE SET kind = excluded.kind, value = excluded.value";
// The player id is parameter 4, not 1, so that parameters 1 to 3 mean the same as in
// WRITE_DEVICE_VARIABLE and WriteVariables can bind both with the same lines.
constexpr std::string_view WRITE_PLAYER_VARIABLE =
    "INSERT INTO player_variables(name, kind, value, player_id) "
    "VALUES (?1, ?2, ?3, ?4) ON CONFLICT(player_id, name) DO UPDATE "
    "SET kind = excluded.kind, value = excluded.value";
// In the WHERE the bare `value` is the stored one, so a lower or equal score leaves the row alone.
// With 500 stored, a new 500 keeps the earlier date and 501 replaces both value and date.
constexpr std::string_view WRITE_SCORE =
    "INSERT INTO scores(leaderboard, player_id, value, date) VALUES (?1, ?2, ?3, ?4) "
    "ON CONFLICT(leaderboard, player_id) DO UPDATE "
    "SET value = excluded.value, date = excluded.date WHERE excluded.value > value";
// Like the other saves it leans on a key, here `device.key`; without it SQLite refuses to prepare
// the ON CONFLICT clause.
constexpr std::string_view WRITE_DEVICE_KEY =
    "INSERT INTO device(key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

// Part of the stored data: under another spelling, the player remembered in existing files would
// no longer be found.
constexpr std::string_view REMEMBERED_PLAYER_KEY = "signedInPlayer";

// Files SQLite keeps beside the database; they belong to it wherever it goes.
constexpr const char* SIDE_FILE_SUFFIXES[] = {"-journal", "-wal", "-shm"};

// Decides what Open does with an existing file: Ours is adopted, NotOurs is filled when blank or
// else moved aside, InUse is left where it is.
enum class Check { Ours, NotOurs, InUse };
bool IsOurs(SqliteDatabase& db);

// A file another program holds cannot be checked: that says nothing of its state.
Check CheckStore(SqliteDatabase& db, std::chrono::milliseconds busyWait) {
    // The check at start may wait longer than a save does. The usual wait is put back before any
    // return, because an adopted connection goes on to serve the saves.
    db.SetBusyTimeout(busyWait);
    const std::optional<std::string> check = db.QueryText("PRAGMA quick_check");
    db.SetBusyTimeout(CloudStore::BUSY_WAIT);
    // Has to come before the next test: a busy file and a damaged one can both give no answer, and
    // NotOurs would get a healthy file renamed.
    if (!check && db.LastFailedBusy()) return Check::InUse;
    // SQLite answers `ok` for a sound file and describes the damage otherwise.
    if (!check || *check != "ok") return Check::NotOurs;
    if (IsOurs(db)) return Check::Ours;
    // Taken between the check and the probes: still only in use.
    return db.LastFailedBusy() ? Check::InUse : Check::NotOurs;
}

// Compares the two header numbers, then prepares each statement without running it. Preparing
// makes SQLite look up the tables, the columns and the unique keys behind ON CONFLICT, so the
// shape is tested and no row is written.
bool IsOurs(SqliteDatabase& db) {
    if (db.QueryInteger("PRAGMA application_id") != APPLICATION_ID) return false;
    if (db.QueryInteger("PRAGMA user_version") != SCHEMA_VERSION) return false;
    // Every table we use must be there in the shape we use it.
    const std::string_view probes[] = {"SELECT name, kind, value FROM variables LIMIT 0",
                                       "SELECT player_id, name, kind, value FROM player_variables LIMIT 0",
                                       "SELECT id, name, created FROM players LIMIT 0",
                                       "SELECT leaderboard, player_id, value, date FROM scores LIMIT 0",
                                       "SELECT key, value FROM device LIMIT 0",
                                       "INSERT INTO players(id, name, created) VALUES (?1, ?2, ?3)",
                                       WRITE_DEVICE_VARIABLE,
                                       WRITE_PLAYER_VARIABLE,
                                       WRITE_SCORE,
                                       WRITE_DEVICE_KEY};
    // A new statement that saves data belongs in this list too; otherwise a file that cannot take
    // it passes the check and fails only when the player saves.
    for (std::string_view probe : probes) {
        if (!SqliteStatement(db.Handle(), probe).IsValid()) return false;
    }
    return true;
}

// SQLite reports zero for both numbers and lists no tables in a file nothing was written to, such
// as one of zero length. Open fills such a file in place, as there is nothing in it to keep.
bool IsBlank(SqliteDatabase& db) {
    return db.QueryInteger("PRAGMA application_id") == 0 && db.QueryInteger("PRAGMA user_version") == 0 &&
           db.QueryInteger("SELECT COUNT(*) FROM sqlite_master") == 0;
}

std::string Quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

// <file><tag><time>, with a counter when that is taken.
std::filesystem::path FreeAsideName(const std::filesystem::path& file, std::string_view tag = ".broken-") {
    return engine::DataNotices::FreeAsideName(file, std::string(tag));
}

// The database goes first, and only its rename decides the result; when that fails, nothing has
// moved. The side files then take the same new name, so `cloud.sqlite-wal` ends up as the aside
// name plus `-wal`. Left behind, they would lie beside the next `cloud.sqlite` and be taken for
// its own. The connection has to be closed before this is called.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = FreeAsideName(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) return std::nullopt;
    for (const char* suffix : SIDE_FILE_SUFFIXES) {
        const std::filesystem::path side = file.string() + suffix;
        if (std::filesystem::exists(side, error)) std::filesystem::rename(side, aside.string() + suffix, error);
    }
    return aside;
}

// Gives the column the storage type ReadVariables later demands for the kind: text for Text, an
// integer for the other two.
void BindValue(SqliteStatement& statement, int index, const CloudVariable& variable) {
    if (variable.kind == VariableKind::Text) {
        statement.Bind(index, variable.text);
    } else {
        statement.Bind(index, variable.number);
    }
}

}  // namespace

// These names are stored in the `kind` columns and listed in the CHECK clauses of SCHEMA. Changing
// one makes existing rows unreadable and new ones refused.
std::string_view VariableKindName(VariableKind kind) {
    switch (kind) {
        case VariableKind::Text: return "text";
        case VariableKind::Unsigned: return "unsigned";
        case VariableKind::Currency: return "currency";
    }
    return "text";
}

// Searches through VariableKindName, so each spelling exists once in the code. A new kind has to
// join this list as well as the switch, or its rows read as unknown. The comparison is exact,
// capitals included.
std::optional<VariableKind> VariableKindFromName(std::string_view name) {
    for (VariableKind kind : {VariableKind::Text, VariableKind::Unsigned, VariableKind::Currency}) {
        if (VariableKindName(kind) == name) return kind;
    }
    return std::nullopt;
}

// Works from the folder to the existing file to a new file, and takes the memory path at the first
// step that rules the disk out. `cannotWrite` is only noted at first and not returned on, because
// a store that cannot be written may still be read.
CloudStore CloudStore::Open(const std::filesystem::path& dataDir, std::chrono::milliseconds busyWait) {
    CloudStore store;
    // This run's progress lives in memory; `why` is told to the player's parent.
    const auto inMemory = [&store](std::string why) {
        // Replaces whatever connection `store` held, but leaves `movedAside` as it is, so the
        // caller still learns where an old file went even when no new one could be made.
        store.db = *SqliteDatabase::Open(":memory:", true);
        store.problem = std::move(why);
        store.CreateSchema();
        store.persistent = false;
        // `store` is a local of Open, captured by reference, so the return would copy it without
        // the explicit move. It is emptied by this, which is why each call to `inMemory` is itself
        // returned.
        return std::move(store);
    };
    if (dataDir.empty()) return inMemory("no folder for saved games could be found");
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    // This test decides, not the result of create_directories, which also answers false when the
    // folder was already there.
    if (!std::filesystem::is_directory(dataDir)) {
        return inMemory("the folder " + Quoted(dataDir) + " cannot be made" + (error ? ": " + error.message() : ""));
    }
    // Filled before the file is tried, so it can be set although the store ends up in memory;
    // KeepAside therefore looks at `persistent` as well.
    store.folder = dataDir;
    const std::filesystem::path file = dataDir / FILE_NAME;
    // SQLite needs to write its journal beside the file, so a folder we cannot write means no saves.
    std::optional<std::string> cannotWrite;
    // Creating files in a folder takes both the write and the search permission. `errno` is read
    // at once, before another call can change it.
    if (access(dataDir.c_str(), W_OK | X_OK) != 0) {
        cannotWrite = "the folder " + Quoted(dataDir) + " cannot be written: " + std::strerror(errno);
    }

    if (std::filesystem::exists(file, error)) {
        if (auto existing = SqliteDatabase::Open(file.string(), false)) {
            const Check check = CheckStore(*existing, busyWait);
            if (check == Check::InUse) {
                // Never set aside: once the other program lets go it opens as it was.
                return inMemory(Quoted(file) + " is held by another program; progress is kept until the game closes");
            }
            if (check == Check::Ours) {
                // Still read: the progress shows, though new progress is not kept.
                if (!cannotWrite && existing->IsReadOnly()) cannotWrite = Quoted(file) + " is read-only";
                store.db = std::move(*existing);
                store.persistent = !cannotWrite;
                store.problem = cannotWrite;
                return store;
            }
            // The connection moves into `store` first because CreateSchema works on the member. If
            // the schema cannot be written, control falls out of this block and the file is moved
            // aside like a foreign one.
            if (!cannotWrite && IsBlank(*existing)) {
                store.db = std::move(*existing);
                store.persistent = store.CreateSchema();
                if (store.persistent) return store;
            }
        }
        store.db = SqliteDatabase();  // closed before it moves
        // In a folder that cannot be written no rename is tried; `movedAside` stays empty and the
        // run goes to memory below.
        if (!cannotWrite) store.movedAside = MoveAside(file);
        if (store.movedAside) engine::DataNotices::KeptAside("the saved progress", file, *store.movedAside);
        // Cannot keep the broken file safe, so do not touch it.
        if (!store.movedAside) {
            return inMemory(cannotWrite.value_or(Quoted(file) + " cannot be read and cannot be moved aside"));
        }
    }
    // Matters only when no store file was found, since the block above has already returned for an
    // existing file in a folder that cannot be written.
    if (cannotWrite) return inMemory(*cannotWrite);
    // The name is free here, either because there was no file or because the old one has just been
    // renamed, so this starts an empty database.
    if (auto created = SqliteDatabase::Open(file.string(), true)) {
        store.db = std::move(*created);
        if (store.CreateSchema()) {
            store.persistent = true;
            return store;
        }
    }
    return inMemory(Quoted(file) + " cannot be made");
}

// Needs a store on disk, and gives none in memory even when the folder is known. The label `x`
// becomes `x.unreadable-` plus the time, inside the data folder. None means that no complete copy
// can be counted on, so the caller must not give up the original.
std::optional<std::filesystem::path> CloudStore::KeepAside(std::string_view label, std::string_view bytes) const {
    if (!persistent || folder.empty()) return std::nullopt;
    const std::filesystem::path aside = FreeAsideName(folder / std::string(label), ".unreadable-");
    if (!engine::DurableFile::Write(aside, bytes)) return std::nullopt;
    return aside;
}

bool CloudStore::CreateSchema() {
    if (db.Execute(SCHEMA)) return true;
    // A statement that fails after BEGIN can leave the transaction open, and the next BEGIN on
    // this connection would then fail.
    db.Execute("ROLLBACK");
    return false;
}

// Both queries give name, kind and value in the same order, so one loop serves the device and the
// players. A row that fails the tests is dropped without a word when the caller passes no
// `unreadable` set.
std::map<std::string, CloudVariable> CloudStore::ReadVariables(const std::string& playerId,
                                                                std::set<std::string>* unreadable) {
    std::map<std::string, CloudVariable> variables;
    SqliteStatement statement(db.Handle(), playerId.empty()
                                               ? "SELECT name, kind, value FROM variables"
                                               : "SELECT name, kind, value FROM player_variables WHERE player_id = ?1");
    if (!playerId.empty()) statement.Bind(1, playerId);
    while (statement.Step()) {
        const std::optional<VariableKind> kind = VariableKindFromName(statement.Text(1));
        // Text is only a filler for an unknown kind: `readable` is false then, so this variable
        // never reaches the map.
        CloudVariable variable{kind.value_or(VariableKind::Text), {}, 0};
        bool readable = kind.has_value();
        if (readable && *kind == VariableKind::Text) {
            readable = statement.IsText(2);
            if (readable) variable.text = statement.Text(2);
        } else if (readable) {
            // A `currency` row that holds the text `12` fails here and is reported; it is not
            // converted to the number 12.
            readable = statement.IsInteger(2);
            if (readable) variable.number = statement.Integer(2);
        }
        if (readable) {
            variables[statement.Text(0)] = std::move(variable);
        } else if (unreadable) {
            unreadable->insert(statement.Text(0));
        }
    }
    return variables;
}

// Writes only the variables it is given; stored ones missing from the map stay as they are. An
// empty map commits an empty transaction and counts as saved.
bool CloudStore::WriteVariables(const std::string& playerId, const std::map<std::string, CloudVariable>& variables) {
    // IMMEDIATE takes the write lock at once, so a file held by another program stops the save
    // before the first row instead of in the middle.
    if (!db.Execute("BEGIN IMMEDIATE")) return false;
    SqliteStatement row(db.Handle(), playerId.empty() ? WRITE_DEVICE_VARIABLE : WRITE_PLAYER_VARIABLE);
    bool written = row.IsValid();
    for (const auto& [name, variable] : variables) {
        if (!written) break;
        // SQLite refuses new values on a statement that has been stepped and not reset.
        row.Reset();
        row.Bind(1, name).Bind(2, VariableKindName(variable.kind));
        BindValue(row, 3, variable);
        if (!playerId.empty()) row.Bind(4, playerId);
        written = row.Run();
        // Runs before COMMIT, so a program stopped here leaves a transaction that SQLite undoes
        // when the file is next opened.
        if (saveObserver) saveObserver();
    }
    if (written && db.Execute("COMMIT")) {
        // Only a store on disk clears its problem: a save in memory succeeds too, but the reason
        // Open gave still holds.
        if (persistent) problem.reset();
        return true;
    }
    // The error is read before ROLLBACK, which would replace it with its own result.
    if (persistent) problem = "saving to " + Quoted(folder / FILE_NAME) + " failed: " + db.LastError();
    // Needed after a failed COMMIT as well, since a busy file leaves the transaction open.
    db.Execute("ROLLBACK");
    return false;
}

// Oldest first; the id settles equal creation times, so the order is the same on each call.
std::vector<LocalPlayer> CloudStore::Players() {
    std::vector<LocalPlayer> players;
    SqliteStatement statement(db.Handle(), "SELECT id, name FROM players ORDER BY created, id");
    while (statement.Step()) players.push_back({statement.Text(0), statement.Text(1)});
    return players;
}

std::optional<LocalPlayer> CloudStore::FindPlayer(const std::string& playerId) {
    SqliteStatement statement(db.Handle(), "SELECT id, name FROM players WHERE id = ?1");
    statement.Bind(1, playerId);
    if (!statement.Step()) return std::nullopt;
    return LocalPlayer{statement.Text(0), statement.Text(1)};
}

// A plain INSERT with no conflict clause: an id that is already there makes it fail, and the
// stored name and date stand.
bool CloudStore::AddPlayer(const LocalPlayer& player, int64_t createdMillis) {
    SqliteStatement statement(db.Handle(), "INSERT INTO players(id, name, created) VALUES (?1, ?2, ?3)");
    return statement.Bind(1, player.id).Bind(2, player.name).Bind(3, createdMillis).Run();
}

// The id is not looked up in `players`, so a caller who needs the player to exist has to ask
// FindPlayer.
std::optional<std::string> CloudStore::RememberedPlayer() {
    SqliteStatement statement(db.Handle(), "SELECT value FROM device WHERE key = ?1");
    statement.Bind(1, REMEMBERED_PLAYER_KEY);
    if (!statement.Step() || !statement.IsText(0)) return std::nullopt;
    return statement.Text(0);
}

// None deletes the row, so that RememberedPlayer gives none afterwards; an id inserts or replaces
// it.
bool CloudStore::SetRememberedPlayer(const std::optional<std::string>& playerId) {
    if (!playerId) {
        SqliteStatement statement(db.Handle(), "DELETE FROM device WHERE key = ?1");
        return statement.Bind(1, REMEMBERED_PLAYER_KEY).Run();
    }
    SqliteStatement statement(db.Handle(), WRITE_DEVICE_KEY);
    return statement.Bind(1, REMEMBERED_PLAYER_KEY).Bind(2, *playerId).Run();
}

bool CloudStore::SubmitScore(const std::string& leaderboardId, const std::string& playerId, int64_t value,
                             int64_t dateMillis) {
    SqliteStatement statement(db.Handle(), WRITE_SCORE);
    return statement.Bind(1, leaderboardId).Bind(2, playerId).Bind(3, value).Bind(4, dateMillis).Run();
}

// RANK gives equal scores the same place and skips the next: 900, 700, 700, 500 rank 1, 2, 2, 4.
// Among equals the earlier date is listed first. The join leaves out a score whose player has no
// row in `players`.
std::vector<LeaderboardRow> CloudStore::Scores(const std::string& leaderboardId) {
    std::vector<LeaderboardRow> rows;
    SqliteStatement statement(db.Handle(),
                              "SELECT s.player_id, p.name, s.value, RANK() OVER (ORDER BY s.value DESC), s.date "
                              "FROM scores s JOIN players p ON p.id = s.player_id "
                              "WHERE s.leaderboard = ?1 ORDER BY s.value DESC, s.date, s.player_id");
    statement.Bind(1, leaderboardId);
    while (statement.Step()) {
        rows.push_back({statement.Text(0), statement.Text(1), statement.Integer(2),
                        static_cast<int>(statement.Integer(3)), statement.Integer(4)});
    }
    return rows;
}

}  // namespace tessera::services

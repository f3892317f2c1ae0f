// The game's progress on real stores that went wrong: rows of the wrong kind,
// texts that cannot be read, texts from a newer game, stores not in our shape,
// folders that cannot be used. Whatever is found, the game plays, nothing good
// is written over, and a store that saves nothing says why.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <thread>
#include <iterator>

#include "../Unprivileged.h"
#include "TestSupport.h"
#include "services/Base64.h"
#include "services/CloudVariableNames.h"
#include "services/GameProgress.h"
#include "services/LocalGameServices.h"
#include "services/ProgressCodec.h"

namespace tessera::services {
namespace {

using test::ShippedSettings;
using test::TempDir;

// Works on the file through its own connection, as a program other than the game would. A
// statement that fails also fails the test, so a case cannot pass because its damage was never
// done.
void Sql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    char* error = nullptr;
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(error, nullptr) << error;
    sqlite3_free(error);
    sqlite3_close(db);
}

// "kind type hex-of-value" of a device variable, exactly as stored.
std::string Row(const std::filesystem::path& file, std::string_view name) {
    sqlite3* db = nullptr;
    // Read-only, so looking at a row can neither create the file nor change it.
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    // The type is included because hex alone hides it: text and a blob with the same bytes look
    // equal. A number is turned into text before hex, so 180 gives "integer 313830", the codes of
    // 1, 8 and 0.
    sqlite3_prepare_v2(db, "SELECT kind || ' ' || typeof(value) || ' ' || hex(value) FROM variables WHERE name = ?1",
                       -1, &statement, nullptr);
    // The length is passed because a string_view need not end in a zero byte.
    sqlite3_bind_text(statement, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    std::string row = "absent";
    // Copied into the string before the statement is finalised, which ends the life of SQLite's
    // text.
    if (sqlite3_step(statement) == SQLITE_ROW) row = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return row;
}

// Binary mode keeps each byte as stored. A file that cannot be opened reads as empty.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Normal progress with a best score of 321 on board 4: what a good store holds.
LevelRecords GoodNormal() {
    // The other boards keep their defaults, so the total Normal score of this store is also 321.
    LevelRecords levelRecords = GameProgress::DefaultRecords();
    levelRecords[4].BestScore = SafeInt(321);
    return levelRecords;
}

// A folder where the game saved once: Normal progress, 180 coins.
void SaveGoodStore(const std::filesystem::path& dir) {
    // The services object ends with this function, so the caller gets a folder whose store is no
    // longer open here.
    LocalGameServices cloud(dir, ShippedSettings());
    cloud.SetText(NON_ROTATABLE_PROGRESS_VARIABLE, ProgressCodec::Encode(GoodNormal()));
    cloud.SetCurrency(COINS_VARIABLE, 180);
    cloud.SaveStorage();
}

// One run of the game on a folder: load, finish Hard board 0, earn coins, save.
struct GameRun {
    // The load must succeed on every folder given to it, even an unusable one, since the game then
    // plays from memory. The added 50 makes a fresh store end at 150 and the good one at 230,
    // which tells the two apart.
    explicit GameRun(const std::filesystem::path& dir) : cloud(dir, ShippedSettings()), progress(&cloud) {
        EXPECT_TRUE(progress.LoadCloudData(true));
        progress.UnlockNextLevel(LevelMode::Hard, 0);
        progress.AddCoins(SafeInt(50));
        progress.SaveGameData();
    }
    bool HardBoardZeroPassedOnDisk(const std::filesystem::path& dir) const {
        // Opens the folder anew, so the answer comes from the disk and not from what the run holds
        // in memory. Text that cannot be decoded counts as not passed.
        const LocalGameServices reread(dir, ShippedSettings());
        const auto hard = ProgressCodec::Decode(reread.GetText(ROTATABLE_PROGRESS_VARIABLE));
        return hard && (*hard)[0].Passed.GetValue() > 0;
    }
    // Declared before progress, which is given its address.
    LocalGameServices cloud;
    GameProgress progress;
};

struct WrongKind {
    const char* what;
    std::string_view variable;
    const char* sql;  // turns the good row into one of the wrong kind or type
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const WrongKind& c, std::ostream* out) { *out << c.what; }

class RowOfTheWrongKind : public ::testing::TestWithParam<WrongKind> {};

TEST_P(RowOfTheWrongKind, IsKeptUntouchedWhileEverythingElseIsSaved) {
    TempDir dir;
    const auto file = dir.Path() / CloudStore::FILE_NAME;
    SaveGoodStore(dir.Path());
    Sql(file, GetParam().sql);
    // Taken after the damage, so the test demands that the spoiled row itself survives, not that
    // it is repaired.
    const std::string before = Row(file, GetParam().variable);

    GameRun run(dir.Path());
    EXPECT_EQ(Row(file, GetParam().variable), before);
    EXPECT_TRUE(run.HardBoardZeroPassedOnDisk(dir.Path()));
    // The rest was saved, yet the row left alone must still be reported.
    EXPECT_TRUE(run.progress.SaveProblem().has_value());
    // A second run finds it just as it was.
    GameRun again(dir.Path());
    EXPECT_EQ(Row(file, GetParam().variable), before);
}

// Two cases spoil the Normal progress and two the coins. The blob case leaves the bytes as they
// were, so only the type in Row sets it apart from the good row.
INSTANTIATE_TEST_SUITE_P(
    Stores, RowOfTheWrongKind,
    ::testing::Values(
        WrongKind{"text_marked_unsigned", NON_ROTATABLE_PROGRESS_VARIABLE,
                  "UPDATE variables SET kind = 'unsigned' WHERE name = 'NonRotatableProgress'"},
        WrongKind{"text_stored_as_blob", NON_ROTATABLE_PROGRESS_VARIABLE,
                  "UPDATE variables SET value = CAST(value AS BLOB) WHERE name = 'NonRotatableProgress'"},
        WrongKind{"coins_as_text", COINS_VARIABLE, "UPDATE variables SET value = 'lots' WHERE name = 'Coins'"},
        WrongKind{"coins_as_real", COINS_VARIABLE, "UPDATE variables SET value = 180.5 WHERE name = 'Coins'"}),
    [](const auto& info) { return std::string(info.param.what); });

struct StoredText {
    // Also used as the test's name, so it may hold only letters, digits and underscores.
    const char* what;
    std::string text;
};

void PrintTo(const StoredText& c, std::ostream* out) { *out << c.what; }

// `count` good records (best score 7 each), then `last` if given.
std::string Records(int count, const std::string& last = "") {
    std::string json = "[";
    // A number is kept as Value less Offset, so 8 and 1 give the best score of 7. The comma goes
    // before each record but the first.
    for (int i = 0; i < count; ++i) json += std::string(i ? "," : "") + R"({"HighSkore":{"Offset":1,"Value":8}})";
    // Adds one more entry, so 47 records and a last one make 48. A last entry needs a count of at
    // least 1, or the list would begin with a comma.
    return json + (last.empty() ? "" : "," + last) + "]";
}

class UnreadableText : public ::testing::TestWithParam<StoredText> {};

TEST_P(UnreadableText, IsCopiedAsideByteForByteAndTheModeStartsAfresh) {
    TempDir dir;
    SaveGoodStore(dir.Path());
    {
        LocalGameServices cloud(dir.Path(), ShippedSettings());
        // Goes into the Hard variable only, so the good Normal progress beside it shows whether
        // the damage spreads.
        cloud.SetText(ROTATABLE_PROGRESS_VARIABLE, GetParam().text);
        cloud.SaveStorage();
    }
    GameRun run(dir.Path());
    // No problem is expected: once the text is set aside, the variable is free and Hard can be
    // saved again.
    EXPECT_FALSE(run.progress.SaveProblem().has_value()) << run.progress.SaveProblem().value_or("");
    EXPECT_EQ(run.progress.GetScore(LevelMode::Normal), 321);
    EXPECT_TRUE(run.HardBoardZeroPassedOnDisk(dir.Path()));

    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        if (entry.path().filename().string().starts_with("RotatableProgress.unreadable-")) aside.push_back(entry.path());
    // Exactly one copy: none would mean the text was lost, and two that it was set aside more than
    // once.
    ASSERT_EQ(aside.size(), 1u);
    // Compared with the text as stored, before any decoding.
    EXPECT_EQ(Bytes(aside[0]), GetParam().text);
}

// The cases fail at successive stages: Base64, UTF-8, JSON, the kind of entry, the count, then the
// range. 47 records are one short of the 48 boards. The big number sits in a 48th record, so the
// count is right and only 4294967296, one past the largest unsigned 32-bit value, is wrong. Fifty
// records and a 7 are long enough for a newer game, but one bad entry still makes the text
// unreadable. The control bytes need an explicit length, because a zero byte would otherwise end
// the string.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnreadableText,
    ::testing::Values(StoredText{"not_base64", "%%% not base64 %%%"},
                      StoredText{"not_utf8", Base64::Encode("\xff\xfe[]")},
                      StoredText{"not_json", Base64::Encode("[{\"Odomknuta\":")},
                      StoredText{"not_records", Base64::Encode("[1,2,3]")},
                      StoredText{"too_few_records", Base64::Encode(Records(47))},
                      StoredText{"a_number_too_big",
                                 Base64::Encode(Records(47, R"({"HighSkore":{"Offset":0,"Value":4294967296}})"))},
                      StoredText{"newer_but_a_bad_record", Base64::Encode(Records(50, "7"))},
                      StoredText{"control_bytes", std::string("QUJD\0\x01", 6)},
                      StoredText{"ten_megabytes", std::string(10 << 20, 'A')}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(NewerGameText, StaysUntouchedWhileItsFirstBoardsPlayFromMemory) {
    TempDir dir;
    const auto file = dir.Path() / CloudStore::FILE_NAME;
    {
        LocalGameServices cloud(dir.Path(), ShippedSettings());
        // Sixty sound records, more than the 48 boards here, are taken for a newer game's text and
        // not for damage.
        cloud.SetText(ROTATABLE_PROGRESS_VARIABLE, Base64::Encode(Records(60)));
        cloud.SaveStorage();
    }
    const std::string before = Row(file, ROTATABLE_PROGRESS_VARIABLE);
    GameRun run(dir.Path());
    // The run has finished a Hard board and saved, yet the row must not change, or the records
    // beyond board 47 would be lost.
    EXPECT_EQ(Row(file, ROTATABLE_PROGRESS_VARIABLE), before);
    // Index 47 is the last of the 48 boards, so the known part of the longer text was loaded in
    // full.
    EXPECT_EQ(run.progress.GetRecord(47, LevelMode::Hard)->BestScore.GetValue(), 7);
    EXPECT_TRUE(run.progress.IsLevelPassed(0, LevelMode::Hard));
    ASSERT_TRUE(run.progress.SaveProblem().has_value());
    EXPECT_NE(run.progress.SaveProblem()->find("newer"), std::string::npos);
    // The default 100 plus the 50 earned: holding back one variable does not stop the others.
    EXPECT_EQ(LocalGameServices(dir.Path(), ShippedSettings()).GetCurrency(COINS_VARIABLE), 150);  // saved
}

TEST(StoreNotInOurShape, VariablesWithoutTheirKeyAreMovedAsideAndSavesWork) {
    TempDir dir;
    const auto file = dir.Path() / CloudStore::FILE_NAME;
    SaveGoodStore(dir.Path());
    // The rows are copied into a table with the same columns but no key and renamed back. The data
    // stays good, so only the shape can be the reason for moving the store.
    Sql(file,
        "CREATE TABLE loose(name TEXT, kind TEXT, value); INSERT INTO loose SELECT * FROM variables;"
        "DROP TABLE variables; ALTER TABLE loose RENAME TO variables;");
    // Read after the change, so the file moved aside must match the store just as the game found
    // it.
    const std::string before = Bytes(file);
    {
        GameRun run(dir.Path());
        ASSERT_TRUE(run.cloud.Store().MovedAsidePath().has_value());
        EXPECT_EQ(Bytes(*run.cloud.Store().MovedAsidePath()), before);
        EXPECT_FALSE(run.progress.SaveProblem().has_value());
    }
    // 150 and not 230: the new store starts from the default 100, while the old 180 stays in the
    // file set aside.
    EXPECT_EQ(LocalGameServices(dir.Path(), ShippedSettings()).GetCurrency(COINS_VARIABLE), 150);
}

TEST(StoreNotInOurShape, AFolderInPlaceOfTheStoreIsMovedAsideWhole) {
    TempDir dir;
    const auto file = dir.Path() / CloudStore::FILE_NAME;
    // A folder takes the store's own name, so no database can be opened there until it is moved.
    std::filesystem::create_directories(file);
    std::ofstream(file / "inside.txt") << "kept";
    {
        GameRun run(dir.Path());
        ASSERT_TRUE(run.cloud.Store().MovedAsidePath().has_value());
        EXPECT_EQ(Bytes(*run.cloud.Store().MovedAsidePath() / "inside.txt"), "kept");
        EXPECT_FALSE(run.progress.SaveProblem().has_value());
    }
    // The moved folder has left its name free, and an ordinary store file now stands there.
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_EQ(LocalGameServices(dir.Path(), ShippedSettings()).GetCurrency(COINS_VARIABLE), 150);
}

TEST(StoreChangedUnderTheGame, AFailingSaveIsToldNotSwallowed) {
    TempDir dir;
    const auto file = dir.Path() / CloudStore::FILE_NAME;
    SaveGoodStore(dir.Path());
    LocalGameServices cloud(dir.Path(), ShippedSettings());
    GameProgress progress(&cloud);
    ASSERT_TRUE(progress.LoadCloudData(true));
    EXPECT_FALSE(progress.SaveProblem().has_value());
    // Added after a good load, so the trouble begins in the middle of play. Aborting before each
    // update makes SQLite refuse to change an existing row.
    Sql(file, "CREATE TRIGGER refuse BEFORE UPDATE ON variables BEGIN SELECT RAISE(ABORT, 'disk says no'); END;");
    progress.AddCoins(SafeInt(50));
    // No separate save is asked for: adding coins saves by itself, and the failure is known when
    // it returns.
    ASSERT_TRUE(progress.SaveProblem().has_value());
    EXPECT_NE(progress.SaveProblem()->find(file.string()), std::string::npos) << *progress.SaveProblem();
    EXPECT_EQ(Row(file, COINS_VARIABLE), "currency integer 313830");  // "180", as before
}

// A good store another program holds (a backup, a second game) is in use,
// never damaged: the start waits for it, and when it is held longer, plays
// from memory, says so, and leaves the file as it was.
TEST(StoreHeldByAnotherProgram, IsWaitedForAndNeverSetAside) {
    using namespace std::chrono_literals;
    struct Case {
        const char* what;
        // 200 ms is well inside the 800 ms that the open is allowed. With -1 no thread is started,
        // and the lock stays until the commit after the open.
        std::chrono::milliseconds held;  // negative: until the open has given up
        bool opens;
    };
    for (const Case& c : {Case{"let go within the wait", 200ms, true}, Case{"held past the wait", -1ms, false}}) {
        TempDir dir;
        const auto file = dir.Path() / CloudStore::FILE_NAME;
        SaveGoodStore(dir.Path());
        const std::string before = Bytes(file);
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        // An exclusive transaction takes its lock at once and not at the first write, so the store
        // is surely held before the game tries it.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        std::thread letGo;
        if (c.held > 0ms) letGo = std::thread([&] {
            std::this_thread::sleep_for(c.held);
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        });
        CloudStore store = CloudStore::Open(dir.Path(), 800ms);
        // Joined before the main thread uses the connection again, so the two never share it.
        if (letGo.joinable()) letGo.join();
        // Releases the lock in the case held past the wait. In the other the thread has already
        // committed, and the error for having no transaction is ignored.
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);

        EXPECT_EQ(store.IsPersistent(), c.opens) << c.what;
        EXPECT_FALSE(store.MovedAsidePath().has_value()) << c.what;
        if (!c.opens) {
            ASSERT_TRUE(store.Problem().has_value()) << c.what;
            EXPECT_NE(store.Problem()->find("another program"), std::string::npos) << *store.Problem();
            EXPECT_NE(store.Problem()->find(file.string()), std::string::npos) << *store.Problem();
        }
        // Holds in both cases: neither waiting for the store nor giving up on it may write to the
        // file.
        EXPECT_EQ(Bytes(file), before) << c.what;
        // With the lock gone, the same store opens normally and still has its 180 coins.
        EXPECT_EQ(LocalGameServices(dir.Path(), ShippedSettings()).GetCurrency(COINS_VARIABLE), 180) << c.what;
    }
}

// Folders where nothing can be kept. `make` answers the data folder to use.
struct Unusable {
    const char* what;
    // Prepares the scratch folder and gives the path to play in, which may also be empty or lie
    // elsewhere.
    std::function<std::filesystem::path(const std::filesystem::path& scratch)> make;
    bool needsPermissions = false;  // root writes where permissions say no
};

void PrintTo(const Unusable& c, std::ostream* out) { *out << c.what; }

class UnusableFolder : public ::testing::TestWithParam<Unusable> {};
// Declared ahead because the test below calls it, directly or as another user. GetParam is static,
// so the lambda passed on needs no capture.
void PlayInFolder(const Unusable& c);

TEST_P(UnusableFolder, PlaysFromMemoryAndSaysWhy) {
    if (GetParam().needsPermissions) tessera::test::AsUnprivilegedUser([] { PlayInFolder(GetParam()); });
    else PlayInFolder(GetParam());
}

void PlayInFolder(const Unusable& c) {
    TempDir scratch;
    // Made inside this function, so the folder is prepared by the same user who then plays in it.
    const std::filesystem::path dataDir = c.make(scratch.Path());
    // Taken after the folder is prepared and before the game starts, so the setup's own files
    // count as present.
    std::map<std::filesystem::path, std::string> filesBefore;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.Path()))
        if (entry.is_regular_file()) filesBefore[entry.path()] = Bytes(entry.path());

    GameRun run(dataDir);
    // Progress made in the run is there although none of it can be kept.
    EXPECT_TRUE(run.progress.IsLevelPassed(0, LevelMode::Hard));
    ASSERT_TRUE(run.progress.SaveProblem().has_value());
    const std::string& why = *run.progress.SaveProblem();
    // An empty path is found in any text, so the check would prove nothing for that case.
    if (!dataDir.empty()) {
        EXPECT_NE(why.find(dataDir.string()), std::string::npos) << why;
    }

    std::map<std::filesystem::path, std::string> filesAfter;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.Path()))
        if (entry.is_regular_file()) filesAfter[entry.path()] = Bytes(entry.path());
    // Paths and contents are compared together, so a file added, removed or altered by the run is
    // noticed.
    EXPECT_EQ(filesAfter, filesBefore);
    std::error_code error;
    // Gives the folder back its write permission so that it can be cleaned up. The error argument
    // keeps this from throwing in the cases that have no such folder.
    std::filesystem::permissions(scratch.Path() / "ro", std::filesystem::perms::owner_all, error);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, UnusableFolder,
    ::testing::Values(
        Unusable{"no_folder_at_all", [](const std::filesystem::path&) { return std::filesystem::path(); }},
        Unusable{"data_folder_is_a_file",
                 [](const std::filesystem::path& scratch) {
                     std::ofstream(scratch / "data") << "a file";
                     return scratch / "data";
                 }},
        Unusable{"parent_is_a_file",
                 [](const std::filesystem::path& scratch) {
                     std::ofstream(scratch / "parent") << "a file";
                     // The folder asked for lies under a file, so it cannot be created, and the
                     // file must survive the attempt.
                     return scratch / "parent" / "data";
                 }},
        Unusable{"parent_refuses_folders",
                 [](const std::filesystem::path&) { return std::filesystem::path("/proc/tessera-no-such/data"); }},
        Unusable{"read_only_folder",
                 [](const std::filesystem::path& scratch) {
                     // The good store is saved first, while the folder can still be written.
                     SaveGoodStore(scratch / "ro");
                     // Read and execute let the store be found and opened, but no file can be
                     // added beside it, such as the journal SQLite needs for writing.
                     std::filesystem::permissions(scratch / "ro", std::filesystem::perms::owner_read |
                                                                      std::filesystem::perms::owner_exec);
                     return scratch / "ro";
                 },
                 true},
        Unusable{"read_only_store",
                 [](const std::filesystem::path& scratch) {
                     SaveGoodStore(scratch / "ro");
                     // Here only the store is read-only and its folder can still be written. The
                     // game could put another file there, so the comparison of files shows that it
                     // neither replaces nor moves the store.
                     std::filesystem::permissions(scratch / "ro" / CloudStore::FILE_NAME,
                                                  std::filesystem::perms::owner_read);
                     return scratch / "ro";
                 },
                 true}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tessera::services

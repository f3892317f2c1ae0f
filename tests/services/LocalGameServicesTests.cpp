/*
 * Runs LocalGameServices against an SQLite file in a temporary folder and checks variables,
 * sign-in, guest progress and leaderboards. The fixture can drop the services object and build a
 * new one over the same folder, so values read after that have come from disk. Tests call Update
 * to let a frame pass, because start, load and score results arrive there, and a shared log
 * records the order of events. The later suites hand the store files it cannot use, and kill a
 * process during a save.
 */
#include "services/LocalGameServices.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <memory>

#include "TestSupport.h"
#include "services/CloudVariableNames.h"

namespace tessera::services {
namespace {

using test::ShippedSettings;
using test::TempDir;

// Rows of the device's table as "name kind value".
std::vector<std::string> DeviceRows(const std::filesystem::path& file) {
    // Reads through a connection of its own, so only what has been committed to the file shows up,
    // not values the services object merely holds in memory.
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    // Read-only: a missing file is not created by looking at it.
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT name, kind, value FROM variables ORDER BY name", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::string row;
        for (int column = 0; column < 3; ++column) {
            // SQLite turns numbers into decimal text here, so a stored 150 gives "Coins currency
            // 150". The pointer lasts only until the next step, hence the copy into a string; SQL
            // NULL gives a null pointer and becomes empty text.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row += (column ? " " : "") + std::string(text ? text : "");
        }
        rows.push_back(row);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// A platform in a temporary folder; its name screen answers with whatever
// `nextName` holds and remembers who it was shown.
class LocalGameServicesTest : public ::testing::Test {
protected:
    void SetUp() override { Restart(); }

    // The old object is destroyed before the new one opens the folder, so the two never overlap.
    // Subscriptions and the name prompt belong to the object and have to be set again. The prompt
    // count starts over, while the log and nextName keep their contents.
    void Restart() {
        services.reset();
        prompts = 0;
        services = std::make_unique<LocalGameServices>(dir.Path(), settings);
        services->SetNamePrompt([this](const std::vector<LocalPlayer>& known, LocalGameServices::NameAnswer answer) {
            ++prompts;
            shownPlayers = known;
            // Answers inside the call, so a sign-in that needs a name does not wait for later
            // input.
            answer(nextName);
        });
        // The three handlers write to the same log, which lets a test compare the order across
        // different events.
        services->OnSignedInChanged.Subscribe([this](bool in) { log.push_back(in ? "signed in" : "signed out"); });
        services->OnLoadComplete.Subscribe([this](bool) { log.push_back("loaded"); });
        services->OnInitializeComplete.Subscribe([this] { log.push_back("started"); });
    }

    // Runs one sign-in to its end and returns its result. A null name means cancelling if the
    // screen is shown; for a remembered player the screen is skipped and the name goes unused.
    bool SignIn(std::optional<std::string> name) {
        nextName = std::move(name);
        // Left empty until the callback runs, so a callback that never came is told apart from a
        // sign-in that failed. The callback refers to this local, so it has to run before the
        // function returns.
        std::optional<bool> outcome;
        services->SignIn(true, [&](bool success) {
            outcome = success;
            log.push_back(success ? "sign-in ok" : "sign-in failed");
        });
        // One frame has to be enough to deliver the result and the events that follow it.
        services->Update();
        EXPECT_TRUE(outcome.has_value());
        return outcome.value_or(false);
    }

    std::filesystem::path File() const { return dir.Path() / CloudStore::FILE_NAME; }

    // Declared before services, and members are destroyed in reverse order: the services object is
    // gone before its folder object.
    TempDir dir;
    GameServicesSettings settings = ShippedSettings();
    std::unique_ptr<LocalGameServices> services;
    std::optional<std::string> nextName;
    int prompts = 0;
    std::vector<LocalPlayer> shownPlayers;
    std::vector<std::string> log;
};

TEST_F(LocalGameServicesTest, StartIsReportedAtTheNextFrame) {
    services->Start();
    EXPECT_TRUE(log.empty());
    services->Update();
    EXPECT_EQ(log, (std::vector<std::string>{"started", "loaded"}));
    // A second Start adds no events: the log still holds the two from the first.
    services->Start();
    services->Update();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(LocalGameServicesTest, NeverAssignedVariablesHoldTheirDefaults) {
    // Read without calling Start: the defaults are there as soon as the object is built.
    EXPECT_EQ(services->GetCurrency(COINS_VARIABLE), 100);
    EXPECT_EQ(services->GetUnsigned(AVATAR_INDEX_VARIABLE), 0u);
    EXPECT_EQ(services->GetText(NON_ROTATABLE_PROGRESS_VARIABLE), "");
}

TEST_F(LocalGameServicesTest, SavedVariablesSurviveARestartAndUnsavedOnesDoNot) {
    services->SetText(ROTATABLE_PROGRESS_VARIABLE, "abc=");
    services->SetCurrency(COINS_VARIABLE, 150);
    EXPECT_EQ(services->GetText(ROTATABLE_PROGRESS_VARIABLE), "abc=");  // visible at once
    EXPECT_EQ(services->GetCurrency(COINS_VARIABLE), 150);
    services->SaveStorage();
    services->SetUnsigned(AVATAR_INDEX_VARIABLE, 4);  // never saved

    // The avatar index 4 was set after the save and lived only in the object dropped here, so it
    // reads 0 again below.
    Restart();
    EXPECT_EQ(services->GetText(ROTATABLE_PROGRESS_VARIABLE), "abc=");
    EXPECT_EQ(services->GetCurrency(COINS_VARIABLE), 150);
    EXPECT_EQ(services->GetUnsigned(AVATAR_INDEX_VARIABLE), 0u);
    // One save stored all six, the never-assigned ones with their defaults.
    EXPECT_EQ(DeviceRows(File()), (std::vector<std::string>{"AvatarIndex unsigned 0", "Coins currency 150",
                                                             "NonRotatableProgress text ",
                                                             "NonRotatableTimedProgress text ",
                                                             "RotatableProgress text abc=",
                                                             "RotatableTimedProgress text "}));
}

TEST_F(LocalGameServicesTest, RefusesUndeclaredNamesWrongKindsAndNegativeCoins) {
    // The setters return nothing, so a refusal shows only in the values: the unknown name still
    // reads as empty text, and Coins stays at its default 100 after both the text "7" and the
    // amount -5.
    services->SetText("Unknown", "x");
    services->SetText(COINS_VARIABLE, "7");
    services->SetCurrency(COINS_VARIABLE, -5);
    EXPECT_EQ(services->GetText("Unknown"), "");
    EXPECT_EQ(services->GetCurrency(COINS_VARIABLE), 100);
}

TEST_F(LocalGameServicesTest, TextIsBoundNotPastedIntoSql) {
    // Pasted between quotes, the leading quote and bracket would end the literal and the rest
    // would run as SQL. Bound as a parameter, the same characters are plain data and come back
    // unchanged.
    const std::string hostile = "'); DROP TABLE variables; --";
    services->SetText(ROTATABLE_PROGRESS_VARIABLE, hostile);
    services->SaveStorage();
    Restart();
    EXPECT_EQ(services->GetText(ROTATABLE_PROGRESS_VARIABLE), hostile);
}

TEST_F(LocalGameServicesTest, FirstSignInAsksForANameAndLoadsThePlayersCopy) {
    // Saved while nobody is signed in, so the 400 belongs to the device's copy. It must neither
    // leak into Ema's new copy nor be lost while she plays.
    services->SetCurrency(COINS_VARIABLE, 400);
    services->SaveStorage();

    EXPECT_TRUE(SignIn("Ema"));
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(services->IsSignedIn());
    EXPECT_EQ(services->GetPlayerDisplayName(), "Ema");
    EXPECT_FALSE(services->GetPlayerId().empty());
    // The order matters to listeners: the signed-in state changes first, then the caller gets its
    // result, and the player's variables are reported as loaded last.
    EXPECT_EQ(log, (std::vector<std::string>{"signed in", "sign-in ok", "loaded"}));
    EXPECT_EQ(services->GetCurrency(COINS_VARIABLE), 100);  // her own copy, new

    services->SetCurrency(COINS_VARIABLE, 250);
    services->SaveStorage();
    services->SignOut();
    services->Update();
    EXPECT_FALSE(services->IsSignedIn());
    EXPECT_EQ(services->GetPlayerId(), "");
    // Ema's 250 went into her own copy, so signing out brings back the 400 from before.
    EXPECT_EQ(services->GetCurrency(COINS_VARIABLE), 400);  // the device's copy again
    EXPECT_EQ(log.back(), "loaded");
}

// What a child played before signing in can come along to a player who never
// saved, once: not to one who has, and not twice.
TEST_F(LocalGameServicesTest, AGuestsProgressGoesOnceToAPlayerWhoNeverSaved) {
    EXPECT_TRUE(SignIn("Ema"));
    EXPECT_FALSE(services->CanTakeGuestProgress()) << "no progress played without sign-in yet";
    services->SignOut();
    services->Update();
    // Played and saved after signing out, so these values land in the device's copy, which is what
    // can be offered to her next.
    services->SetCurrency(COINS_VARIABLE, 400);
    services->SetText(ROTATABLE_PROGRESS_VARIABLE, "guest=");
    services->SaveStorage();

    EXPECT_TRUE(SignIn("Ema"));
    ASSERT_TRUE(services->CanTakeGuestProgress());
    EXPECT_EQ(services->GetCurrency(COINS_VARIABLE), 100);  // her own, new copy first
    // Clears the sign-in events, so the comparison below sees only what taking the progress
    // causes.
    log.clear();
    // Replaces her 100 coins with the guest's 400 and reports it as a load at the next frame, so
    // listeners reread the variables as they do after signing in.
    services->TakeGuestProgress();
    services->Update();
    EXPECT_EQ(log, (std::vector<std::string>{"loaded"}));
    EXPECT_EQ(services->GetCurrency(COINS_VARIABLE), 400);
    EXPECT_EQ(services->GetText(ROTATABLE_PROGRESS_VARIABLE), "guest=");
    EXPECT_FALSE(services->CanTakeGuestProgress()) << "once";

    // Kept as hers after a restart; the device keeps its own copy too.
    Restart();
    // The null answer works because she was still signed in before the restart and is remembered.
    EXPECT_TRUE(SignIn(std::nullopt));
    EXPECT_EQ(services->GetCurrency(COINS_VARIABLE), 400);
    EXPECT_FALSE(services->CanTakeGuestProgress());
    // A player who saved her own progress is never offered it.
    services->SignOut();
    services->Update();
    EXPECT_TRUE(SignIn("Jakub"));
    services->SaveStorage();
    EXPECT_FALSE(services->CanTakeGuestProgress());
}

TEST_F(LocalGameServicesTest, CancellingTheNameScreenFailsTheSignIn) {
    struct Case {
        std::optional<std::string> answer;
        bool cancelled;  // the child's own choice, not a fault
    };
    // A null answer is the cancel button's; three blanks are an answer that holds no name. Both
    // fail alike, and only WasSignInCancelled tells them apart.
    for (const Case& c : {Case{std::nullopt, true}, Case{"   ", false}}) {
        log.clear();
        EXPECT_FALSE(SignIn(c.answer));
        EXPECT_FALSE(services->IsSignedIn());
        // Just the failure is logged: a refused sign-in neither changes the signed-in state nor
        // loads another copy.
        EXPECT_EQ(log, (std::vector<std::string>{"sign-in failed"}));
        EXPECT_EQ(services->WasSignInCancelled(), c.cancelled);
    }
}

TEST_F(LocalGameServicesTest, RememberedPlayerSignsInAfterARestartWithoutTheScreen) {
    ASSERT_TRUE(SignIn("Ema"));
    const std::string id = services->GetPlayerId();
    services->SetText(ROTATABLE_PROGRESS_VARIABLE, "hers");
    services->SaveStorage();

    Restart();
    EXPECT_FALSE(services->IsSignedIn());  // the game decides whether to sign in
    EXPECT_TRUE(SignIn(std::nullopt));
    // Restart set the count to 0, so this covers everything since. The screen would also have
    // answered null and failed the sign-in.
    EXPECT_EQ(prompts, 0);
    EXPECT_EQ(services->GetPlayerId(), id);
    EXPECT_EQ(services->GetText(ROTATABLE_PROGRESS_VARIABLE), "hers");
}

TEST_F(LocalGameServicesTest, BrothersAndSistersKeepTheirOwnProgress) {
    ASSERT_TRUE(SignIn("Ema"));
    const std::string ema = services->GetPlayerId();
    services->SetCurrency(COINS_VARIABLE, 300);
    services->SaveStorage();
    // Signing out also ends the remembering, so the next sign-in shows the screen again even
    // though no frame has run in between.
    services->SignOut();

    ASSERT_TRUE(SignIn("Jakub"));
    // The screen is offered the players already known on this device, here just Ema, before
    // Jakub's name creates a second one.
    ASSERT_EQ(shownPlayers.size(), 1u);
    EXPECT_EQ(shownPlayers[0].name, "Ema");
    EXPECT_NE(services->GetPlayerId(), ema);
    EXPECT_EQ(services->GetCurrency(COINS_VARIABLE), 100);
    services->SignOut();

    ASSERT_TRUE(SignIn("ema"));  // the same child, typed differently
    EXPECT_EQ(services->GetPlayerId(), ema);
    EXPECT_EQ(services->GetCurrency(COINS_VARIABLE), 300);
}

TEST_F(LocalGameServicesTest, LeaderboardsKeepEachPlayersBestWithRanksAndDates) {
    const std::string board = settings.LeaderboardId(LEADER_SCORE);
    int64_t clockMillis = 1'000;
    // Reads clockMillis by reference at every call, so the test moves time by assigning to it.
    // Dates are therefore exact and do not depend on how fast the test runs.
    services->SetClock([&] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(clockMillis)); });

    services->SubmitScore(board, 50);  // nobody signed in: kept nowhere
    ASSERT_TRUE(SignIn("Ema"));
    const std::string ema = services->GetPlayerId();
    services->SubmitScore(board, 4000);
    clockMillis = 2'000;
    services->SubmitScore(board, 3000);  // worse: the best and its date stay
    services->SubmitScore("not.a.board", 9999);
    services->SignOut();
    ASSERT_TRUE(SignIn("Jakub"));
    clockMillis = 3'000;
    services->SubmitScore(board, 5200);

    std::vector<ScoreEntry> entries;
    // The callback fills a local by reference; it stays untouched until Update below delivers the
    // scores.
    services->LoadScores(board, [&](std::vector<ScoreEntry> loaded) { entries = std::move(loaded); });
    EXPECT_TRUE(entries.empty());  // arrives with the next frame
    services->Update();
    // Five submissions leave two entries. The 50 had no player and "not.a.board" is no known
    // board, while Ema's 3000 is below her 4000, so her entry keeps both the 4000 and the time
    // 1'000 it was made.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].userId, services->GetPlayerId());
    EXPECT_EQ(entries[0].value, 5200);
    EXPECT_EQ(entries[0].rank, 1);
    EXPECT_EQ(entries[1].userId, ema);
    EXPECT_EQ(entries[1].value, 4000);
    EXPECT_EQ(entries[1].rank, 2);
    EXPECT_EQ(entries[1].date, std::chrono::system_clock::time_point(std::chrono::milliseconds(1'000)));

    std::vector<LeaderboardRow> shown;
    services->SetLeaderboardScreen([&](const std::string&, std::vector<LeaderboardRow> rows) { shown = rows; });
    // Hands the rows to the screen within the call, unlike LoadScores, so no Update is needed
    // before the check.
    services->ShowLeaderboard(board);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].playerName, "Ema");
}

// Anything at cloud.sqlite that is not our store is kept aside untouched.
struct BadFile {
    // Also the suffix of the test's name, so it may hold only letters, digits and underscores and
    // must be unique.
    const char* what;
    // Puts the unusable file at the given path before any store has opened it there.
    std::function<void(const std::filesystem::path&)> make;
};

// GoogleTest finds this by argument type and prints the label instead of the raw bytes of the
// struct.
void PrintTo(const BadFile& param, std::ostream* out) { *out << param.what; }


class BrokenCloudFile : public ::testing::TestWithParam<BadFile> {};

// Opens the file directly, past the store's own code, and creates it when it does not exist yet.
// That is how the foreign database comes about.
void Sql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

TEST_P(BrokenCloudFile, IsMovedAsideAndThePlatformStartsFromDefaults) {
    TempDir dir;
    const std::filesystem::path file = dir.Path() / CloudStore::FILE_NAME;
    GetParam().make(file);
    // Reads the bytes before the store opens the file, so the copy set aside can be compared with
    // the original byte by byte.
    std::ifstream in(file, std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(in)), {});

    LocalGameServices services(dir.Path(), ShippedSettings());
    ASSERT_TRUE(services.Store().MovedAsidePath().has_value());
    std::ifstream aside(*services.Store().MovedAsidePath(), std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(aside)), {}), before);
    // Moving the bad file away must free its place for a new store that really saves, not leave
    // the platform working from memory only.
    EXPECT_TRUE(services.Store().IsPersistent());
    EXPECT_EQ(services.GetCurrency(COINS_VARIABLE), 100);

    services.SetCurrency(COINS_VARIABLE, 120);
    services.SaveStorage();
    // A second object over the same folder shows that the replacement is a valid store: nothing is
    // moved aside this time, and the 120 is read back. The first object is still alive here, so
    // the value has to be in the file already.
    LocalGameServices again(dir.Path(), ShippedSettings());
    EXPECT_FALSE(again.Store().MovedAsidePath().has_value());
    EXPECT_EQ(again.GetCurrency(COINS_VARIABLE), 120);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenCloudFile,
    ::testing::Values(
        BadFile{"garbage",
                [](const std::filesystem::path& file) { std::ofstream(file) << "definitely not a database"; }},
        BadFile{"foreign_database",
                [](const std::filesystem::path& file) { Sql(file, "CREATE TABLE notes(text TEXT);"); }},
        BadFile{"ours_missing_a_table",
                [](const std::filesystem::path& file) {
                    { LocalGameServices(file.parent_path(), ShippedSettings()); }
                    // The store that made the file is already destroyed, so the table goes from a
                    // closed, otherwise complete database.
                    Sql(file, "DROP TABLE scores;");
                }},
        BadFile{"ours_truncated",
                [](const std::filesystem::path& file) {
                    {
                        // The inner block closes the store before the file is cut.
                        LocalGameServices services(file.parent_path(), ShippedSettings());
                        services.SaveStorage();
                    }
                    // SQLite files consist of whole pages, the smallest page being 512 bytes and
                    // each size a power of two. 1500 is a multiple of none of them, so the file
                    // ends inside a page while its header at the front remains.
                    std::filesystem::resize_file(file, 1500);
                }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(CloudStoreCrash, KillDuringASaveLeavesTheLastSaveWhole) {
    // In this style the child process starts the test program anew and runs this test from the top
    // until it reaches the EXPECT_EXIT statement.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempDir dir;
    {
        LocalGameServices services(dir.Path(), ShippedSettings());
        services.SetCurrency(COINS_VARIABLE, 111);
        services.SetText(ROTATABLE_PROGRESS_VARIABLE, "first");
        services.SaveStorage();
    }
    // The statement passes only if SIGKILL ends the child. If the observer never got to its third
    // call, the exit with 0 at the end would make the check fail.
    EXPECT_EXIT(
        {
            LocalGameServices services(dir.Path(), ShippedSettings());
            services.SetCurrency(COINS_VARIABLE, 222);
            services.SetText(ROTATABLE_PROGRESS_VARIABLE, "second");
            services.SetUnsigned(AVATAR_INDEX_VARIABLE, 9);
            int rows = 0;
            services.Store().SetSaveObserver([&] {
                // A save writes six variables, so the third call falls in the middle of it.
                // SIGKILL cannot be caught: no destructor and no rollback code runs in the
                // process.
                if (++rows == 3) std::raise(SIGKILL);
            });
            services.SaveStorage();
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGKILL), "");

    LocalGameServices after(dir.Path(), ShippedSettings());
    EXPECT_FALSE(after.Store().MovedAsidePath().has_value());
    // The three values must all be those of the first save, 111, "first" and the default 0. A
    // single 222, "second" or 9 among them would mean a save that was applied in part.
    EXPECT_EQ(after.GetCurrency(COINS_VARIABLE), 111);
    EXPECT_EQ(after.GetText(ROTATABLE_PROGRESS_VARIABLE), "first");
    EXPECT_EQ(after.GetUnsigned(AVATAR_INDEX_VARIABLE), 0u);
}

}  // namespace
}  // namespace tessera::services

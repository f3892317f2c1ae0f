#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../Unprivileged.h"
#include "engine/DataNotices.h"
#include "generation/BoardChecker.h"
#include "menus/PaintGrid.h"
#include "menus/PictureChanges.h"
#include "menus/PictureFolder.h"
#include "menus/PictureMaker.h"
#include "menus/PictureProgress.h"
#include "menus/TileWorker.h"

namespace menus {
namespace {

namespace fs = std::filesystem;
namespace gen = tessera::generation;

// A fresh data folder per test, removed afterwards.
class DataFolder : public ::testing::Test {
protected:
    // The directory carries the running test's name, so two tests of this fixture do not meet in
    // one folder.
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tessera-pictures-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that stopped before TearDown leaves its files behind. Without this removal SaveNew
        // would find the old names and answer NameTaken.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A file that cannot be opened gives an empty string, not a failure here, so it is the
    // caller's comparison that reports it.
    static std::string Slurp(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next statement reads it. An existing file is replaced.
    static void Put(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

    fs::path dir;
};

// Paints a rectangle as one stroke, so a single Undo takes the whole of it back. Painted(2, 2, 4,
// 3) covers columns 2 to 5 and rows 2 to 4, which is 12 cells.
PaintGrid Painted(int x0, int y0, int w, int h) {
    PaintGrid grid;
    grid.BeginStroke();
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) grid.Paint(x, y);
    grid.EndStroke();
    return grid;
}

// For pictures that are expected to work. A refusal is recorded with its reason and an empty
// SavedPicture is returned, so the test goes on; tests that expect a refusal call
// PictureMaker::Make themselves.
SavedPicture Make(const PaintGrid& grid, const std::string& name) {
    std::string why;
    auto picture = PictureMaker::Make(grid, name, why);
    EXPECT_TRUE(picture) << why;
    return picture.value_or(SavedPicture{});
}

// Five steps are remembered here: paint, erase, eye, colour and clear. The refused calls, erasing
// an empty cell and an eye on an unpainted one, add no step, which is why the sixth Undo returns
// false.
TEST(PaintGridTest, UndoTakesBackOneStrokeOrOneChange) {
    PaintGrid grid = Painted(2, 2, 4, 3);  // one stroke of 12 cells
    grid.BeginStroke();
    EXPECT_TRUE(grid.Erase(2, 2));
    EXPECT_FALSE(grid.Erase(2, 2));  // already empty: nothing to remember
    EXPECT_TRUE(grid.Erase(3, 2));
    grid.EndStroke();
    // Cell (4, 4) lies inside the block of columns 2 to 5 and rows 2 to 4 and was not erased, so
    // it can take an eye.
    EXPECT_TRUE(grid.ToggleEye(4, 4));
    EXPECT_FALSE(grid.ToggleEye(0, 0));  // eyes only on painted cells
    grid.SetColor("Red");
    grid.Clear();
    EXPECT_EQ(grid.Cells().Count(), 0);
    EXPECT_TRUE(grid.Eyes().empty());

    ASSERT_TRUE(grid.Undo());  // the clear
    // The clear took cells and eyes in one step, so one Undo brings both back: 12 painted less 2
    // erased leaves 10 cells, with the one eye.
    EXPECT_EQ(grid.Cells().Count(), 10);
    EXPECT_EQ(grid.Eyes().size(), 1U);
    ASSERT_TRUE(grid.Undo());  // the colour
    EXPECT_EQ(grid.Color(), "DarkGreen");
    ASSERT_TRUE(grid.Undo());  // the eye
    EXPECT_TRUE(grid.Eyes().empty());
    ASSERT_TRUE(grid.Undo());  // the erasing stroke, both cells at once
    EXPECT_EQ(grid.Cells().Count(), 12);
    ASSERT_TRUE(grid.Undo());  // the painting stroke
    EXPECT_EQ(grid.Cells().Count(), 0);
    EXPECT_FALSE(grid.Undo());
}

TEST(PaintGridTest, EyesAreTwoAtMostAndLeaveWithTheirCell) {
    PaintGrid grid = Painted(0, 0, 5, 2);
    grid.ToggleEye(0, 1);
    grid.ToggleEye(2, 1);
    grid.ToggleEye(4, 1);  // a third moves the oldest
    // Eyes are kept in the order they were set, so (0, 1) is the one that gives way to (4, 1).
    EXPECT_EQ(grid.Eyes(), (std::vector<gen::GridCell>{{2, 1}, {4, 1}}));
    grid.Erase(4, 1);
    // Erasing a cell takes its eye along; otherwise an eye would be left on an empty cell, which
    // ToggleEye itself refuses.
    EXPECT_EQ(grid.Eyes(), (std::vector<gen::GridCell>{{2, 1}}));
    // Columns count from 0 and the 15 x 12 picture further down fills the grid's width, so 14 is
    // the last column and 15 the first one outside.
    EXPECT_FALSE(grid.Paint(15, 0));  // off the grid
    EXPECT_FALSE(grid.Paint(-1, 3));
}

TEST_F(DataFolder, SavedPictureReloadsAsTheSameBoardAfterARestart) {
    PaintGrid grid = Painted(3, 4, 6, 5);
    grid.ToggleEye(5, 7);
    grid.ToggleEye(7, 7);
    grid.SetColor("Purple");
    const SavedPicture made = Make(grid, "CAT");
    // The board is cut down to the painted rectangle, so its size is 6 x 5 and not that of the
    // grid.
    EXPECT_EQ(made.board.width, 6);
    EXPECT_EQ(made.board.height, 5);
    EXPECT_EQ(made.board.picture.kind, "character");
    // Eyes move with the crop: the painted corner (3, 4) becomes (0, 0), so (5, 7) turns into (2,
    // 3) and (7, 7) into (4, 3).
    EXPECT_EQ(made.board.picture.eyes, (std::vector<gen::GridCell>{{2, 3}, {4, 3}}));
    {
        // This folder object is gone before the next one is made, so nothing held in memory can
        // stand in for the file.
        PictureFolder folder(dir);
        ASSERT_EQ(folder.SaveNew(made), PictureFolder::Result::Saved);
        // SaveNew does not write over a picture of the same name, even an identical one; Replace
        // is the call for that.
        EXPECT_EQ(folder.SaveNew(made), PictureFolder::Result::NameTaken);
    }
    const PictureFolder again(dir);  // as after a restart
    const auto list = again.List();
    ASSERT_EQ(list.size(), 1U);
    ASSERT_FALSE(list[0].Broken()) << list[0].error;
    const SavedPicture& read = *list[0].picture;
    EXPECT_EQ(read.name, "CAT");
    EXPECT_EQ(read.board.Cells().cells, made.board.Cells().cells);
    EXPECT_EQ(read.board.picture.color, "Purple");
    EXPECT_EQ(read.board.picture.eyes, made.board.picture.eyes);
    EXPECT_EQ(read.solutions, made.solutions);
    EXPECT_GE(read.solutions.size(), static_cast<std::size_t>(PictureFile::MIN_STORED_SOLUTIONS));
    // Nothing half-written is left beside it.
    EXPECT_FALSE(fs::exists(dir / "pictures" / "CAT.json.new"));

    // Repainted, renamed, deleted.
    PaintGrid repaint;
    repaint.Load(read.board);
    // Load puts the 6 x 5 board in the middle of the 15 x 12 grid: (15 - 6) / 2 gives column 4 and
    // (12 - 5) / 2 gives row 3, both rounded down. The block then covers columns 4 to 9 and rows 3
    // to 7, and the eye (2, 3) lands on (6, 6).
    EXPECT_EQ(repaint.Cells().Count(), 30);
    EXPECT_TRUE(repaint.Has(4, 3));  // in the middle of the grid again
    EXPECT_TRUE(repaint.Has(9, 7));
    EXPECT_EQ(repaint.Eyes(), (std::vector<gen::GridCell>{{6, 6}, {8, 6}}));
    repaint.BeginStroke();
    // Column 10 touches the block's right edge at column 9, so the picture stays in one piece and
    // grows from 30 to 32 cells.
    repaint.Paint(10, 3);
    repaint.Paint(10, 4);
    repaint.EndStroke();
    PictureFolder folder(dir);
    EXPECT_EQ(folder.Replace(Make(repaint, "CAT")), PictureFolder::Result::Saved);
    EXPECT_EQ(folder.Rename("CAT", "BIG CAT"), PictureFolder::Result::Saved);
    // The name becomes part of a file path, as in CAT.json, so separators and dots must not get
    // into it.
    EXPECT_EQ(folder.Rename("BIG CAT", "cat/../x"), PictureFolder::Result::BadName);
    std::string why;
    // Loading by the new name also shows that the title inside the file was changed: a file whose
    // title differs from its name counts as broken.
    const auto renamed = folder.Load("BIG CAT", why);
    ASSERT_TRUE(renamed) << why;
    EXPECT_EQ(renamed->board.Cells().Count(), 32);
    EXPECT_FALSE(folder.Exists("CAT"));
    EXPECT_EQ(folder.Delete("BIG CAT"), PictureFolder::Result::Saved);
    EXPECT_EQ(folder.Count(), 0);
}

TEST_F(DataFolder, PicturesThatCannotBeBoardsAreNotSaved) {
    std::string why;
    // The same row of eleven cells gets the reason NoCount from the worker in the last test.
    EXPECT_FALSE(PictureMaker::Make(Painted(0, 0, 11, 1), "LINE", why));
    // Two blocks of 4 x 2, in columns 0 to 3 and 6 to 9. Such a block alone makes a board, as
    // SMALL does below, so it is the gap in columns 4 and 5 that gets this picture refused.
    PaintGrid apart = Painted(0, 0, 4, 2);
    apart.BeginStroke();
    for (int x = 6; x < 10; ++x) apart.Paint(x, 0), apart.Paint(x, 1);
    apart.EndStroke();
    EXPECT_FALSE(PictureMaker::Make(apart, "TWO", why));
    // This shape is fine by itself, and BIG CAT shows that a space is allowed, so the small
    // letters are what gets the name refused.
    EXPECT_FALSE(PictureMaker::Make(Painted(0, 0, 4, 2), "bad name", why));
}

TEST_F(DataFolder, ASmallPictureKeepsEveryTilingItHas) {
    // A 2 x 4 block has fewer than 16 tilings: all of them are stored, and the
    // checker knows that is all there is.
    PictureFolder folder(dir);
    const SavedPicture small = Make(Painted(0, 0, 4, 2), "SMALL");
    // The stored list is compared with a separate count of the tilings, so a missing solution
    // shows as a difference.
    EXPECT_EQ(static_cast<int>(small.solutions.size()), gen::TileSearch::CountTilings(small.board.Cells(), 100));
    ASSERT_EQ(folder.SaveNew(small), PictureFolder::Result::Saved);
    std::string why;
    // The loader has to accept a short list of solutions when it is complete; otherwise a small
    // picture could be saved but not opened again.
    EXPECT_TRUE(folder.Load("SMALL", why)) << why;
}

TEST_F(DataFolder, PlacesKeepPiecesApartAsOnTheBoardsOfTheGame) {
    // Up to the size of the game's largest board the layout keeps to the
    // boards' own figures; beyond it the table has less room than the pieces'
    // boxes need, and the places still keep every rule of where they lie.
    const struct {
        int w, h;
        bool figures;
    } sizes[] = {{4, 3, true}, {8, 6, true}, {10, 8, true}, {12, 9, false}, {15, 12, false}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h));
        const SavedPicture picture = Make(Painted(0, 0, size.w, size.h), "P");
        for (const std::string& problem : tessera::generation::BoardChecker::CheckTemplate(picture.board, "P"))
            ADD_FAILURE() << problem;
        if (!size.figures) continue;
        for (const std::string& problem : tessera::generation::BoardChecker::CheckLayout(picture.board, picture.solutions, "P"))
            ADD_FAILURE() << problem;
    }
}

TEST_F(DataFolder, DamagedFilesAreListedBrokenWithTheirReasonAndNeverOverwritten) {
    PictureFolder folder(dir);
    ASSERT_EQ(folder.SaveNew(Make(Painted(0, 0, 5, 4), "GOOD")), PictureFolder::Result::Saved);
    const std::string good = Slurp(dir / "pictures" / "GOOD.json");
    // GOOD's text under another name and title, with one change.
    const auto edited = [&](const std::string& name, const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find("\"GOOD\""), 6, "\"" + name + "\"");
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct Damage {
        const char* name;
        std::string text;
        const char* reason;
    };
    // The first piece's row plus 2^40: narrowed to 32 bits it would read as the good row.
    const std::string lead = "\"solutions\": [\n    [[";
    const std::string firstRow = good.substr(good.find(lead) + lead.size(),
                                             good.find(',', good.find(lead) + lead.size()) - good.find(lead) - lead.size());
    const std::vector<Damage> damages = {
        {"CUT", good.substr(0, good.size() / 2), "not valid JSON"},
        {"TITLE", good, "title is not its name"},  // GOOD's text under another name
        {"MASK", edited("MASK", "\"XXXXX\"", "\"XXXX.\""), "outside the picture"},
        {"NOSOLUTIONS", edited("NOSOLUTIONS", "\"solutions\"", "\"solution\""), "no list of solutions"},
        {"SHAPE", edited("SHAPE", "\"solutions\": [\n    [[", "\"solutions\": [\n    [[40"), ""},
        {"ROW", edited("ROW", lead + firstRow + ",", lead + std::to_string((1LL << 40) + std::stoll(firstRow)) + ","),
         "a piece is not"},
    };
    for (const Damage& d : damages) Put(dir / "pictures" / (std::string(d.name) + ".json"), d.text);
    Put(dir / "pictures" / "lower.json", good);

    const auto list = folder.List();
    ASSERT_EQ(list.size(), damages.size() + 2);
    for (const auto& entry : list) {
        SCOPED_TRACE(entry.name);
        if (entry.name == "GOOD") {
            EXPECT_FALSE(entry.Broken()) << entry.error;
            continue;
        }
        EXPECT_TRUE(entry.Broken());
        EXPECT_EQ(entry.error.rfind(entry.name + ":", 0), 0U) << entry.error;
        for (const Damage& d : damages)
            if (entry.name == d.name) {
                EXPECT_NE(entry.error.find(d.reason), std::string::npos) << entry.error;
            }
    }
    // A broken picture's file is kept as it is: no save goes over it.
    SavedPicture over = Make(Painted(0, 0, 5, 4), "MASK");
    EXPECT_NE(folder.SaveNew(over), PictureFolder::Result::Saved);
    EXPECT_NE(folder.Replace(over), PictureFolder::Result::Saved);
    EXPECT_NE(folder.Rename("GOOD", "CUT"), PictureFolder::Result::Saved);
    EXPECT_EQ(Slurp(dir / "pictures" / "MASK.json"), damages[2].text);
}

TEST_F(DataFolder, AFullFolderTakesNoNewPicture) {
    PictureFolder folder(dir);
    SavedPicture picture = Make(Painted(0, 0, 4, 3), "PICTURE 1");
    for (int i = 0; i < PictureFolder::MAX_PICTURES; ++i) {
        // Name and title have to change together, because a file whose title is not its name is
        // read as broken. FreeName looks at what is saved, so each round gets the next number.
        picture.name = picture.board.picture.title = folder.FreeName();
        ASSERT_EQ(folder.SaveNew(picture), PictureFolder::Result::Saved) << i;
    }
    EXPECT_TRUE(folder.IsFull());
    const auto list = folder.List();
    EXPECT_EQ(list[1].name, "PICTURE 2");  // numbers by their value, not "PICTURE 10"
    EXPECT_EQ(list.back().name, "PICTURE 24");
    // FreeName still gives a name when the folder is full; it is SaveNew that keeps the limit.
    picture.name = picture.board.picture.title = folder.FreeName();
    EXPECT_EQ(picture.name, "PICTURE 25");
    EXPECT_EQ(folder.SaveNew(picture), PictureFolder::Result::Full);
    // Repainting a saved one still works when the folder is full.
    picture.name = picture.board.picture.title = "PICTURE 3";
    EXPECT_EQ(folder.Replace(picture), PictureFolder::Result::Saved);
    EXPECT_EQ(folder.Count(), PictureFolder::MAX_PICTURES);
}

TEST_F(DataFolder, StarsAreKeptPerPictureAndModeApartFromTheBoards) {
    {
        PictureProgress progress(dir);
        EXPECT_TRUE(progress.Keep("CAT", core::LevelMode::Hard, 900, 3));
        progress.Keep("CAT", core::LevelMode::Hard, 400, 1);  // a weaker replay takes nothing away
        progress.Keep("DOG", core::LevelMode::Normal, 100, 2);
        progress.Rename("DOG", "PUPPY");
    }
    PictureProgress progress(dir);
    EXPECT_EQ(progress.Get("CAT", core::LevelMode::Hard).stars, 3);
    EXPECT_EQ(progress.Get("CAT", core::LevelMode::Hard).best, 900);
    EXPECT_EQ(progress.Get("CAT", core::LevelMode::Normal).stars, 0);
    EXPECT_EQ(progress.Get("PUPPY", core::LevelMode::Normal).stars, 2);
    EXPECT_EQ(progress.Get("DOG", core::LevelMode::Normal).stars, 0);
    EXPECT_FALSE(fs::exists(dir / "cloud.sqlite"));  // the boards' store is never touched

    Put(dir / PictureProgress::FILE_NAME, "{\"CAT\": [[1, 9], [0, 0], [0, 0], [0, 0]]}");  // nine stars: refused
    PictureProgress damaged(dir);
    EXPECT_TRUE(damaged.LoadFailed());
    EXPECT_EQ(damaged.Get("CAT", core::LevelMode::Normal).stars, 0);
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        aside += entry.path().filename().string().starts_with(std::string(PictureProgress::FILE_NAME) + ".broken-");
    EXPECT_EQ(aside, 1);
}

// Whatever lies in the pictures folder: only picture files take places, every
// entry the list shows can be deleted, and nothing is followed out of the
// folder, waited on, or read whole when it is too big.
TEST_F(DataFolder, OddEntriesOfThePicturesFolderNeverFillItHangOrLeadOutOfIt) {
    PictureFolder folder(dir);
    ASSERT_EQ(folder.SaveNew(Make(Painted(0, 0, 5, 4), "GOOD")), PictureFolder::Result::Saved);
    const fs::path pictures = dir / "pictures";
    const fs::path outside = dir / "outside.json";
    fs::copy_file(pictures / "GOOD.json", outside);
    for (int i = 0; i < PictureFolder::MAX_PICTURES; ++i) Put(pictures / ("stray " + std::to_string(i) + ".json"), "x");
    fs::create_symlink(outside, pictures / "LINK.json");
    ASSERT_EQ(mkfifo((pictures / "PIPE.json").c_str(), 0600), 0);
    fs::create_directory(pictures / "FOLDER.json");
    Put(pictures / "EMPTY.json", "");
    std::ofstream(pictures / "HUGE.json") << std::string(PictureFolder::MAX_FILE_BYTES + 1, ' ');

    EXPECT_EQ(folder.Count(), 3);  // GOOD, EMPTY and HUGE: plain files with picture names
    EXPECT_FALSE(folder.IsFull());
    std::string why;
    EXPECT_FALSE(folder.Load("PIPE", why));  // returns at once, never waits for a writer
    EXPECT_FALSE(folder.Load("LINK", why));
    EXPECT_NE(why.find("link"), std::string::npos) << why;
    EXPECT_FALSE(folder.Load("HUGE", why));
    EXPECT_NE(why.find("larger"), std::string::npos) << why;

    const auto list = folder.List();
    for (const auto& entry : list) {
        SCOPED_TRACE(entry.name);
        EXPECT_NE(entry.name, "FOLDER");
        EXPECT_EQ(entry.Broken(), entry.name != "GOOD") << entry.error;
        if (entry.Broken()) {
            EXPECT_EQ(folder.Delete(entry.name), PictureFolder::Result::Saved);
        }
    }
    EXPECT_EQ(list.size(), PictureFolder::MAX_PICTURES + 5u);
    EXPECT_EQ(folder.List().size(), 1u);
    EXPECT_TRUE(fs::exists(outside)) << "deleting the link removed what it pointed at";
    EXPECT_EQ(folder.Delete("../outside"), PictureFolder::Result::BadName);
    EXPECT_TRUE(fs::exists(outside));
}

// The stars' file: one that cannot be read is never written over; every
// damaged one gets a kept-aside copy of its own; numbers out of range are
// refused before they are narrowed; a failed save is told.
TEST_F(DataFolder, TheStarsFileIsNeverReplacedUnreadAndEveryDamagedCopyIsKept) {
    const fs::path file = dir / PictureProgress::FILE_NAME;
    engine::DataNotices::Clear();
    for (const char* damaged : {R"({"CAT": [[1, 4294967301], [0, 0], [0, 0], [0, 0]]})",
                                R"({"CAT": [[1099511627776, 1], [0, 0], [0, 0], [0, 0]]})"}) {
        Put(file, damaged);
        PictureProgress progress(dir);
        EXPECT_TRUE(progress.LoadFailed()) << damaged;
        EXPECT_EQ(progress.Get("CAT", core::LevelMode::Normal).stars, 0) << damaged;
    }
    std::vector<std::string> copies;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with(std::string(PictureProgress::FILE_NAME) + ".broken-"))
            copies.push_back(Slurp(entry.path()));
    EXPECT_EQ(copies.size(), 2u) << "a second damaged file replaced the first copy";
    EXPECT_EQ(engine::DataNotices::TakeKeptAside().size(), 2u);

    tessera::test::AsUnprivilegedUser([] {
        const fs::path own = fs::temp_directory_path() / ("tessera-stars-" + std::to_string(getpid()));
        fs::create_directories(own);
        const fs::path locked = own / PictureProgress::FILE_NAME;
        std::ofstream(locked) << R"({"CAT": [[900, 5], [0, 0], [0, 0], [0, 0]]})";
        fs::permissions(locked, fs::perms::none);
        engine::DataNotices::Clear();
        PictureProgress progress(own);
        EXPECT_FALSE(progress.Keep("DOG", core::LevelMode::Normal, 10, 1));
        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(Slurp(locked), R"({"CAT": [[900, 5], [0, 0], [0, 0], [0, 0]]})");
        const auto told = engine::DataNotices::TakeSaveFailure();
        ASSERT_TRUE(told.has_value());
        EXPECT_NE(told->find(locked.string()), std::string::npos) << *told;
        fs::remove_all(own);
    });
}

// Rename and delete are one step for the player: killed between any two of
// their steps, the next start finishes them, so the stars stay with their
// picture and never pass to a later picture of a deleted one's name.
TEST_F(DataFolder, ARenameOrDeleteCutShortByAKillIsFinishedAtTheNextStart) {
    struct Case {
        const char* change;  // "rename" or "delete"
        const char* killedAt;  // a step's name, or none: not killed
    };
    const Case cases[] = {{"rename", nullptr}, {"rename", "renamed: new file written"},
                          {"rename", "renamed: stars moved"}, {"delete", nullptr},
                          {"delete", "deleted: stars forgotten"}};
    static const char* killAt = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.change) + " killed at " + (c.killedAt ? c.killedAt : "no step"));
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_EQ(PictureFolder(dir).SaveNew(Make(Painted(0, 0, 5, 4), "CAT")), PictureFolder::Result::Saved);
        ASSERT_TRUE(PictureProgress(dir).Keep("CAT", core::LevelMode::Hard, 900, 3));
        killAt = c.killedAt;
        PictureChanges::SetStepHookForTests([](const char* step) {
            if (killAt && std::string(step) == killAt) _exit(0);  // as kill -9: nothing after it runs
        });
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            if (std::string(c.change) == "rename") PictureChanges::Rename(dir, "CAT", "TIGER");
            else PictureChanges::Delete(dir, "CAT");
            _exit(0);
        }
        waitpid(child, nullptr, 0);
        PictureChanges::SetStepHookForTests(nullptr);
        Put(dir / "pictures" / "DOG.json.new", "half written");

        PictureChanges::Recover(dir);  // the next start
        const PictureProgress stars(dir);
        EXPECT_FALSE(fs::exists(dir / PictureChanges::JOURNAL));
        EXPECT_FALSE(fs::exists(dir / "pictures" / "DOG.json.new"));
        EXPECT_FALSE(PictureFolder(dir).Exists("CAT"));
        EXPECT_EQ(stars.Get("CAT", core::LevelMode::Hard).stars, 0);
        if (std::string(c.change) == "rename") {
            EXPECT_TRUE(PictureFolder(dir).Exists("TIGER"));
            EXPECT_EQ(stars.Get("TIGER", core::LevelMode::Hard).stars, 3);
        }
        EXPECT_EQ(PictureFolder(dir).List().size(), std::string(c.change) == "rename" ? 1u : 0u);
    }
}

// With no data folder, pictures and their stars stay off the disk, wherever the game started.
TEST_F(DataFolder, WithoutADataFolderNothingOfThePicturesTouchesTheDisk) {
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    PictureFolder folder{fs::path()};
    EXPECT_EQ(folder.SaveNew(Make(Painted(0, 0, 5, 4), "CAT")), PictureFolder::Result::CannotWrite);
    EXPECT_TRUE(folder.List().empty());
    PictureProgress progress{fs::path()};
    EXPECT_FALSE(progress.Keep("CAT", core::LevelMode::Normal, 10, 1));
    fs::current_path(before);
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST(TileWorkerTest, ANewerPictureReplacesTheOlderAnswer) {
    TileWorker worker;
    // Two questions with different outcomes: the full 15 x 12 grid can be tiled, the row of eleven
    // cells cannot. The reason in the answer therefore shows which picture it belongs to, besides
    // the version number.
    gen::BoardCells full(15, 12), line(15, 12);
    for (char& c : full.cells) c = 1;
    for (int x = 0; x < 11; ++x) line.Set(x, 0);
    // Both questions are asked before anything is collected, so Wait must pass over version 1 and
    // hand out the answer to version 2.
    worker.Ask(full, 1);
    worker.Ask(line, 2);
    const TileWorker::Answer answer = worker.Wait();
    EXPECT_EQ(answer.version, 2);
    EXPECT_EQ(answer.answer.reason, gen::TileAnswer::Reason::NoCount);
    EXPECT_FALSE(worker.Take());  // handed over once
    // The worker must still take questions after one was replaced and its answer collected.
    worker.Ask(full, 3);
    const TileWorker::Answer ready = worker.Wait();
    EXPECT_EQ(ready.version, 3);
    EXPECT_TRUE(ready.answer.Ready());
}

}  // namespace
}  // namespace menus

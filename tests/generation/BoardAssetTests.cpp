/*
 * Checks the boards and stored solutions that ship as assets, and the code that reads, judges and
 * tiles them. The asset tests walk the boards by index, load each template, and hold both its
 * stored solutions and a fresh one from the solver against its cells with CoversExactly. The
 * template and checker tests instead feed in small boards made on the spot, mostly broken ones,
 * and look for the expected words in the messages. The tiler tests need no files: they compare its
 * orientations with the catalogue and tile two small rectangles.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "generation/BoardChecker.h"
#include "generation/BoardTiler.h"
#include "generation/BlockSet.h"
#include "generation/BoardTemplate.h"

namespace tessera::generation {
namespace {

const std::filesystem::path ASSETS = TESSERA_ASSETS_DIR;

// A board that fails to load is recorded as a test failure, but the caller still gets an empty
// template and goes on. ASSERT_TRUE cannot be used here, because it returns without a value.
BoardTemplate LoadBoard(int index) {
    const auto loaded = LoadBoardTemplate(ASSETS / "boards" / (BoardName(index) + ".json"));
    EXPECT_TRUE(loaded.board) << loaded.error;
    return loaded.board.value_or(BoardTemplate{});
}

TEST(BoardAssets, EveryBoardAndStoredSolutionPassesTheChecker) {
    const auto problems = generation::BoardChecker::CheckAssets(ASSETS);
    // Each problem becomes a failure of its own, so one run lists them all; an empty list passes.
    for (const auto& problem : problems) ADD_FAILURE() << problem;
}

TEST(BoardAssets, EveryStoredSolutionIsAnExactTilingReadByTheGame) {
    for (int i = 0; i < generation::BoardChecker::BOARD_COUNT; ++i) {
        const BoardTemplate board = LoadBoard(i);
        const auto reader = SolutionFileReader::FromFile(ASSETS / "solutions" / BoardName(i));
        ASSERT_TRUE(reader.IsValid()) << reader.Error();
        EXPECT_GE(reader.Count(), generation::BoardChecker::MIN_STORED_SOLUTIONS);
        for (int k = 0; k < reader.Count(); ++k) {
            std::string why;
            const auto solution = reader.ReadSolution(k, board.Cells(), why);
            ASSERT_TRUE(solution) << BoardName(i) << ": " << why;
            // A second check on top of the reader's: the record was accepted against these cells,
            // and its pieces must also cover them exactly.
            EXPECT_TRUE(CoversExactly(*solution, board.Cells(), why)) << BoardName(i) << " solution " << k << ": " << why;
        }
    }
}

// The game's own solver covers every board exactly within a few seconds'
// worth of attempts (the rarest board tiles about one attempt in twenty).
TEST(BoardAssets, GameSolverTilesEveryBoard) {
    // The seed is fixed, so a run can be repeated. One generator serves all the boards in turn, so
    // a change in how many numbers one board uses also changes the attempts on the boards after
    // it.
    SeededRandomSource random(2024);
    for (int i = 0; i < generation::BoardChecker::BOARD_COUNT; ++i) {
        const BoardTemplate board = LoadBoard(i);
        BlockSet solver = BlockSet::ForBoard(board.Cells());
        bool solved = false;
        // Stops at the first success. For a board that tiles one attempt in twenty, 300 misses in
        // a row have a chance of 0.95 to the power 300, about 2 in ten million, so a failure here
        // points to the solver or the board rather than bad luck.
        for (int attempt = 0; attempt < 300 && !solved; ++attempt) solved = solver.RunAttempt(random);
        ASSERT_TRUE(solved) << BoardName(i);
        StoredSolution pieces;
        // The solver's moves are rewritten as stored pieces, row before column, so that the same
        // CoversExactly judges them as judges the files.
        for (const Move& move : solver.GetMoveList().moves)
            pieces.push_back({move.anchor.Row, move.anchor.Col, move.Choice.ShapeId, move.Choice.Angle});
        std::string why;
        EXPECT_TRUE(CoversExactly(pieces, board.Cells(), why)) << BoardName(i) << ": " << why;
    }
}

TEST(BoardTemplates, SlotsComeRowByRowFromTheBottom) {
    const auto loaded = ParseBoardTemplate(R"({"width": 3, "height": 2, "mask": ["X..", "XXX"],
        "places": [{"center": [-7, 0], "extents": [1, 2]}],
        "picture": {"title": "Step", "kind": "character", "color": "Blue", "eyes": [[0, 1]]}})",
                                           "Step.json");
    ASSERT_TRUE(loaded.board) << loaded.error;
    // The mask is written top row first but numbered from the bottom: "XXX" is y = 0 and gives
    // slots 0 to 2, then "X.." is y = 1 and gives slot 3 at x = 0. The eye at [0, 1] lies on that
    // last slot.
    const auto& slots = loaded.board->slotDefs;
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ((std::vector<int>{slots[0].x, slots[1].x, slots[2].x, slots[3].x}), (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(slots[3].y, 1);
    EXPECT_EQ(slots[3].id, 3);
    EXPECT_FLOAT_EQ(loaded.board->places[0].extents.y, 2.0F);
    EXPECT_TRUE(loaded.board->picture.IsCharacter());
}

TEST(BoardTemplates, MalformedTemplatesAreRefusedNamingTheFile) {
    const std::string places = R"("places": [{"center": [-7, 0], "extents": [1, 1]}])";
    const std::string picture = R"("picture": {"title": "T", "kind": "plain", "color": "Red"})";
    // Joins the four parts of a template, so that a case can swap in one bad part and keep the
    // others as they are.
    const auto doc = [&](const std::string& size, const std::string& mask, const std::string& p, const std::string& pic) {
        return "{" + size + ", \"mask\": " + mask + ", " + p + ", " + pic + "}";
    };
    const std::string size = R"("width": 2, "height": 2)";
    struct Case {
        std::string json;
        const char* reason;
    };
    // Eyes are given as x, y with y counted from the bottom. In the case with the mask "X.", "XX",
    // the eye at [1, 1] therefore falls on the empty upper right corner.
    const std::vector<Case> cases = {
        {"{", "not valid JSON"},
        {doc(R"("width": 16, "height": 2)", R"(["XX", "XX"])", places, picture), "width is 16"},
        {doc(R"("width": 2, "height": 0)", R"([])", places, picture), "height is 0"},
        {doc(size, R"(["XX"])", places, picture), "does not have 2 rows"},
        {doc(size, R"(["XX", "XXX"])", places, picture), "has 3 characters"},
        {doc(size, R"(["XX", "XO"])", places, picture), "other than X"},
        {doc(size, R"(["..", ".."])", places, picture), "no cell"},
        {doc(size, R"(["XX", "XX"])", R"("places": [])", picture), "non-empty list"},
        {doc(size, R"(["XX", "XX"])", R"("places": [{"center": [0], "extents": [1, 1]}])", picture), "pair of numbers"},
        {doc(size, R"(["XX", "XX"])", R"("places": [{"center": [0, 0], "extents": [0, 1]}])", picture), "positive extents"},
        // Beyond float range: read as infinity it would pass every later check.
        {doc(size, R"(["XX", "XX"])", R"("places": [{"center": [1e39, 0], "extents": [1, 1]}])", picture), "pair of numbers"},
        {doc(size, R"(["XX", "XX"])", R"("places": [{"center": [0, 0], "extents": [1, -1e300]}])", picture), "pair of numbers"},
        {doc(size, R"(["XX", "XX"])", places, R"("picture": {"title": "T", "kind": "robot", "color": "Red"})"), "neither plain"},
        {doc(size, R"(["XX", "XX"])", places, R"("picture": {"title": "T", "kind": "plain", "color": "Gold"})"), "no HexColor"},
        {doc(size, R"(["X.", "XX"])", places, R"("picture": {"title": "T", "kind": "character", "color": "Red", "eyes": [[1, 1]]})"), "not on a cell"},
        {R"({"width": 2, "height": 2, "mask": ["XX", "XX"]})", "no \"places\""},
    };
    for (const Case& c : cases) {
        const auto loaded = ParseBoardTemplate(c.json, "Board_7.json");
        EXPECT_FALSE(loaded.board) << c.json;
        // A result of 0 from rfind with start position 0 means the message begins with the file
        // name.
        EXPECT_EQ(loaded.error.rfind("Board_7.json: ", 0), 0u) << loaded.error;
        EXPECT_NE(loaded.error.find(c.reason), std::string::npos) << loaded.error;
    }
    EXPECT_NE(LoadBoardTemplate("/nonexistent/Board_5.json").error.find("Board_5.json"), std::string::npos);
}

TEST(BoardChecker, NamesTheBoardAndTheBrokenRule) {
    BoardTemplate board;
    board.width = 4;
    board.height = 2;
    // Leaves out the upper right corner, so the board has 4 + 3 = 7 cells. Seven cannot be made
    // from fours and fives, which breaks the first rule in the list below.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            if (!(x == 3 && y == 1)) board.slotDefs.push_back({static_cast<int>(board.slotDefs.size()), x, y});
    board.places = {
        {{0.0F, 0.0F}, {1.0F, 1.0F}},     // over the board
        {{-8.6F, 4.4F}, {0.9F, 0.9F}},    // pause button corner, and off the table
        {{8.0F, 4.0F}, {0.8F, 0.8F}},     // top right HUD corner
        {{8.0F, -4.2F}, {0.8F, 0.9F}},    // bottom right HUD corner
        {{-6.0F, -2.0F}, {1.0F, 0.5F}},   // too flat for a square piece
        {{-6.0F, -2.5F}, {1.0F, 1.0F}},   // overlaps the one before
    };
    // The eye lies on a real cell, so what is wrong with it is that the picture is plain and not a
    // character.
    board.picture = {"Broken", "plain", "Red", {{0, 0}}};
    const auto problems = generation::BoardChecker::CheckTemplate(board, "Board_3");
    for (const char* rule : {"cells are a sum of fours and fives", "places avoid the board", "places lie inside the table",
                             "places avoid the pause button corner", "places avoid the top right HUD corner",
                             "places avoid the bottom right HUD corner", "places hold a square piece",
                             "places do not overlap", "only characters have eyes"}) {
        // The prefix and the rule must stand in the same message. Other problems may be reported
        // besides, in any order.
        const bool named = std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.rfind("Board_3: ", 0) == 0 && p.find(rule) != std::string::npos;
        });
        EXPECT_TRUE(named) << rule;
    }
}

TEST(BoardChecker, SetRulesCatchOrderAndMissingCharacters) {
    BoardTemplate small;
    small.width = 4;
    small.height = 4;
    for (int i = 0; i < 16; ++i) small.slotDefs.push_back({i, i % 4, i / 4});
    small.picture = {"Same", "plain", "Red", {}};
    // The copy keeps the title and the plain kind, and losing its top row takes it from 16 cells
    // to 12. As the second board it is thus both easier than the one before and a repeat of its
    // picture.
    BoardTemplate smaller = small;
    smaller.slotDefs.resize(12);
    const auto problems = generation::BoardChecker::CheckSet({small, smaller});
    const auto has = [&](const char* text) {
        return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("Board_1: difficulty grows with the index"));
    EXPECT_TRUE(has("Board_1: one picture per board"));
    EXPECT_TRUE(has("at least a third are characters"));
    // At four cells or more to a piece, 16 cells hold at most 4 pieces and 12 hold at most 3, far
    // short of 18.
    EXPECT_TRUE(has("the last boards have about 18 to 20 pieces"));
}

TEST(BoardTiler, TurnedOrientationsAreTheCatalogues) { EXPECT_TRUE(generation::BoardTiler().MatchesCatalogue()); }

TEST(BoardTiler, FindsDistinctExactTilingsOrNone) {
    BoardCells rectangle(5, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) rectangle.Set(x, y);
    const auto tilings = generation::BoardTiler().FindTilings(rectangle, 16, 3);
    // The 20 cells can be tiled in many ways, so the search is expected to return the full number
    // asked for.
    EXPECT_EQ(tilings.size(), 16u);
    for (const auto& tiling : tilings) {
        std::string why;
        EXPECT_TRUE(CoversExactly(tiling, rectangle, why)) << why;
    }
    // Seven cells are no sum of fours and fives, so the right answer is an empty list.
    BoardCells seven(7, 1);
    for (int x = 0; x < 7; ++x) seven.Set(x, 0);
    EXPECT_TRUE(generation::BoardTiler().FindTilings(seven, 4, 3).empty());
}

}  // namespace
}  // namespace tessera::generation

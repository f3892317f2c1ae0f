// The painter's badge: the exact-cover answer on shapes a child may paint,
// checked against the stored-solution tiler, which searches on its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generation/BoardTiler.h"
#include "generation/TileSearch.h"

namespace tessera::generation {
namespace {

BoardCells FromMask(const std::vector<std::string>& topFirst) {
    BoardCells cells(static_cast<int>(topFirst.front().size()), static_cast<int>(topFirst.size()));
    for (int r = 0; r < cells.height; ++r)
        for (int x = 0; x < cells.width; ++x)
            if (topFirst[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)] == 'X') cells.Set(x, cells.height - 1 - r);
    return cells;
}

BoardCells Full(int w, int h) {
    BoardCells cells(w, h);
    for (char& c : cells.cells) c = 1;
    return cells;
}

using Verdict = TileAnswer::Verdict;
using Reason = TileAnswer::Reason;

struct BadgeCase {
    const char* name;
    BoardCells cells;
    Verdict verdict;
    Reason reason;
};

TEST(TileSearchTest, BadgeAnswersAsTheTilingsAllow) {
    const std::vector<BadgeCase> cases = {
        {"two regions of eight", FromMask({"XXXX.XXXX", "XXXX.XXXX"}), Verdict::NotYet, Reason::Apart},
        {"seven cells", FromMask({"XXXX", "XXX."}), Verdict::NotYet, Reason::TooFewCells},
        {"eleven cells", FromMask({"XXXXXX", "XXXXX."}), Verdict::NotYet, Reason::NoCount},
        {"nothing painted", BoardCells(15, 12), Verdict::NotYet, Reason::TooFewCells},
        // Each arm's far cells reach the rest only through the centre, so
        // no two pieces of four and five cover it: the search must prove it.
        {"plus with arms of two", FromMask({"..X..", "..X..", "XXXXX", "..X..", "..X.."}), Verdict::NotYet, Reason::NoTiling},
        {"one-cell-wide ring", FromMask({"XXXXXX", "X....X", "X....X", "XXXXXX"}), Verdict::Ready, Reason::None},
        {"eight cells in a row of two", FromMask({"XXXX", "XXXX"}), Verdict::Ready, Reason::None},
        {"full 15 x 12", Full(15, 12), Verdict::Ready, Reason::None},
    };
    for (const BadgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TileAnswer answer = TileSearch::Check(c.cells);
        EXPECT_EQ(answer.verdict, c.verdict);
        EXPECT_EQ(answer.reason, c.reason);
        EXPECT_EQ(answer.cells, c.cells.Count());
        if (answer.Ready()) {
            std::string why;
            EXPECT_TRUE(CoversExactly(answer.tiling, c.cells, why)) << why;
            EXPECT_GE(answer.Pieces() * 5, answer.cells);
            EXPECT_LE(answer.Pieces() * 4, answer.cells);
        } else if (answer.reason == Reason::NoTiling || answer.reason == Reason::NoCount) {
            // The tools' own search, apart from the badge's, finds nothing either.
            EXPECT_TRUE(generation::BoardTiler().FindTilings(c.cells, 1, 3).empty());
        }
    }
}

TEST(TileSearchTest, StopFromOutsideIsNeverANo) {
    std::atomic<bool> stop{true};
    const TileAnswer stopped = TileSearch::Check(Full(15, 12), &stop);
    EXPECT_EQ(stopped.verdict, Verdict::Unsure);
    EXPECT_EQ(stopped.reason, Reason::Stopped);
    // A budget too small to finish is not a proof of "no" either.
    const TileAnswer short_ = TileSearch::Check(FromMask({"..X..", "..X..", "XXXXX", "..X..", "..X.."}), nullptr, 1);
    EXPECT_EQ(short_.verdict, Verdict::Unsure);
    EXPECT_EQ(short_.reason, Reason::GaveUp);
}

TEST(TileSearchTest, CountsTilingsUpToTheLimit) {
    // A 2 x 4 block: two squares, or two Ls, or two Is, ... each counted once.
    const int block = TileSearch::CountTilings(FromMask({"XXXX", "XXXX"}), 100);
    EXPECT_GT(block, 1);
    EXPECT_LT(block, 100);
    EXPECT_EQ(TileSearch::CountTilings(Full(15, 12), 16), 16);
    EXPECT_EQ(TileSearch::CountTilings(FromMask({"..X..", "..X..", "XXXXX", "..X..", "..X.."}), 16), 0);
}

}  // namespace
}  // namespace tessera::generation

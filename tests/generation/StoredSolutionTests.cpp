/*
 * Writes small solution files in memory and reads them back, whole and damaged. The bytes are a
 * two-byte signed count, low byte first, then for each solution a piece count and four bytes per
 * piece: row, column, shape, angle. Reading needs the board as well, since a piece is refused when
 * it leaves the picture, and a refusal comes back as an empty optional with its reason in a
 * string. Covering every cell exactly once is a separate check.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "generation/SolutionFile.h"

namespace tessera::generation {
namespace {

// A 4 x 2 board: two squares side by side, or two flat bars.
BoardCells Strip() {
    BoardCells board(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) board.Set(x, y);
    return board;
}

// Row comes before column: the squares start at columns 0 and 2 of row 0, the bars at column 0 of
// rows 0 and 1.
const StoredSolution SQUARES = {{0, 0, BLOCK_0_K4, 0}, {0, 2, BLOCK_0_K4, 0}};
const StoredSolution BARS = {{0, 0, BLOCK_I_K4, 1}, {1, 0, BLOCK_I_K4, 1}};

TEST(StoredSolutions, WrittenFileReadsBackRecordByRecord) {
    const SolutionFileReader reader(WriteSolutionFile({SQUARES, BARS}));
    ASSERT_TRUE(reader.IsValid()) << reader.Error();
    EXPECT_EQ(reader.Count(), 2);
    std::string why;
    EXPECT_EQ(reader.ReadSolution(1, Strip(), why), BARS) << why;
    const auto all = reader.ReadAll(Strip(), why);
    ASSERT_TRUE(all) << why;
    EXPECT_EQ(*all, (std::vector<StoredSolution>{SQUARES, BARS}));
}

TEST(StoredSolutions, BytesAfterTheChosenRecordAreNeverRead) {
    auto bytes = WriteSolutionFile({SQUARES});
    // The count in the file still says one solution, and the added record claims 200 pieces with
    // only three bytes behind it.
    bytes.insert(bytes.end(), {200, 1, 2, 3});  // a broken second record
    const SolutionFileReader reader(bytes);
    std::string why;
    EXPECT_EQ(reader.ReadSolution(0, Strip(), why), SQUARES) << why;
}

TEST(StoredSolutions, BadFilesAreRefusedWithAReason) {
    const auto good = WriteSolutionFile({SQUARES});
    // Returns a changed copy, so each case differs from the good file in one byte. Bytes 0 and 1
    // are the count, 2 the piece count, 3 to 6 the first square and 7 to 10 the second; byte 8 is
    // therefore the second square's column.
    auto with = [&](std::size_t at, std::uint8_t value) {
        auto bytes = good;
        bytes[at] = value;
        return bytes;
    };
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"empty", {}, "shorter than its count"},
        {"count only", {1, 0}, "ends before solution 0"},
        {"cut inside a record", std::vector<std::uint8_t>(good.begin(), good.end() - 3), "ends inside solution 0"},
        {"no solutions", {0, 0}, "S = 0"},
        {"negative count", {0xFF, 0xFF, 1}, "S = -1"},
        {"more solutions than stored", with(0, 2), "ends before solution 1"},
        {"empty record", {1, 0, 0}, "has no pieces"},
        {"unknown shape", with(5, 19), "names no shape"},
        {"shape left out of generation", with(5, BLOCK_W_K5), "names no shape"},
        {"angle the shape lacks", with(6, 1), "names no shape"},
        {"anchor outside the board", with(3, 3), "outside the picture"},
        {"square past the right edge", with(8, 3), "outside the picture"},
    };
    for (const Case& c : cases) {
        const SolutionFileReader reader(c.bytes);
        std::string why;
        // A count of 0 or -1 would give a negative index, so solution 0 is asked for instead.
        // Otherwise the last one is read, which for a count raised to 2 is the one that does not
        // exist.
        const int last = std::max(0, reader.Count() - 1);
        EXPECT_FALSE(reader.ReadSolution(last, Strip(), why).has_value()) << c.name;
        EXPECT_FALSE(reader.ReadAll(Strip(), why).has_value()) << c.name;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
    }
}

TEST(StoredSolutions, MissingFileIsAnErrorNamingIt) {
    const auto reader = SolutionFileReader::FromFile("/nonexistent/Solutions/Board_99");
    EXPECT_FALSE(reader.IsValid());
    EXPECT_NE(reader.Error().find("Board_99"), std::string::npos);
    std::string why;
    // A reader that failed to load can still be asked; it gives no solution rather than throwing.
    EXPECT_FALSE(reader.ReadSolution(0, Strip(), why).has_value());
}

TEST(StoredSolutions, ExactTilingNeedsEveryCellOnceAndNothingElse) {
    std::string why;
    EXPECT_TRUE(CoversExactly(SQUARES, Strip(), why)) << why;
    EXPECT_FALSE(CoversExactly({SQUARES[0]}, Strip(), why));
    EXPECT_NE(why.find("not covered"), std::string::npos);
    // The doubled square also leaves columns 2 and 3 empty, yet the overlap is the reason
    // expected.
    EXPECT_FALSE(CoversExactly({SQUARES[0], SQUARES[0]}, Strip(), why));
    EXPECT_NE(why.find("overlaps"), std::string::npos);
}

TEST(StoredSolutions, MovesKeepAnchorShapeAndAngle) {
    const MoveStack moves = MovesFromStoredSolution(BARS);
    ASSERT_EQ(moves.moves.size(), 2u);
    EXPECT_EQ(moves.moves[1].anchor, CellPos(1, 0));
    // A stored piece has no catalogue position, so its shape id stands in for the ordinal too.
    EXPECT_EQ(moves.moves[1].Choice, Alternative(BLOCK_I_K4, BLOCK_I_K4, 1));
}

TEST(StoredSolutions, WriterRefusesWhatTheFormatCannotHold) {
    EXPECT_THROW(WriteSolutionFile({}), std::invalid_argument);
    EXPECT_THROW(WriteSolutionFile({StoredSolution{}}), std::invalid_argument);
    // Row 256 is one more than a single byte can hold.
    EXPECT_THROW(WriteSolutionFile({{{256, 0, 0, 0}}}), std::invalid_argument);
}

}  // namespace
}  // namespace tessera::generation

/*
 * Converts stored tilings to and from a compact binary form: a 16-bit solution count, then for
 * each solution a piece-count byte followed by its pieces. The reader's constructor checks only
 * the count and keeps a message on failure, so every read starts by testing validity. ReadSolution
 * decodes one record and checks each piece by itself, while ReadAll also demands that the pieces
 * tile the board exactly. Failed reads return an empty result and explain themselves through why,
 * whereas WriteSolutionFile throws on values the format cannot hold.
 */
#include "generation/SolutionFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "generation/Block.h"

namespace tessera::generation {

namespace {

// One byte each for row, column, shape and angle, in the order WriteSolutionFile emits them.
constexpr std::size_t PIECE_BYTES = 4;

// A solver catalogue shape (every BlockId but BLOCK_W_K5) and one of its angles.
const ShapeGrid* CatalogueGrid(int blockId, int angleIndex) {
    if (blockId == BLOCK_W_K5) return nullptr;
    const auto grids = Block::GridsOf(blockId);
    if (angleIndex < 0 || static_cast<std::size_t>(angleIndex) >= grids.size()) return nullptr;
    return grids[static_cast<std::size_t>(angleIndex)];
}

std::string PieceName(std::size_t index, const StoredPiece& piece) {
    return "piece " + std::to_string(index) + " (shape " + std::to_string(piece.blockId) + ", angle " +
           std::to_string(piece.angleIndex) + ", row " + std::to_string(piece.row) + ", column " +
           std::to_string(piece.col) + ")";
}

// Calls visit(x, y) for every square of a known piece; false for an unknown shape.
template <typename Visit>
bool ForEachSquare(const StoredPiece& piece, Visit visit) {
    const ShapeGrid* grid = CatalogueGrid(piece.blockId, piece.angleIndex);
    if (grid == nullptr) return false;
    // The stored column is that of the first filled square in row 0, not of the grid's left edge.
    // For ".X./XXX" stored at column 4 the first filled index is 1, so the grid starts at column 3
    // and its upper row covers 3 to 5.
    const int originCol = piece.col - grid->FirstFilledIndex();
    for (int r = 0; r < grid->rows; ++r)
        for (int c = 0; c < grid->cols; ++c)
            if (grid->At(r, c) != 0) visit(originCol + c, piece.row + r);
    return true;
}

// Writes why only on failure, so callers can prefix the message with the record it came from.
bool CheckPiece(std::size_t index, const StoredPiece& piece, const BoardCells& board, std::string& why) {
    bool onBoard = true;
    if (!ForEachSquare(piece, [&](int x, int y) { onBoard = onBoard && board.Has(x, y); })) {
        why = PieceName(index, piece) + " names no shape and angle of the catalogue";
        return false;
    }
    if (!onBoard) {
        why = PieceName(index, piece) + " lies outside the picture";
        return false;
    }
    return true;
}

}  // namespace

SolutionFileReader::SolutionFileReader(std::vector<std::uint8_t> fileBytes) : bytes(std::move(fileBytes)) {
    if (bytes.size() < 2) {
        error = "solution file is shorter than its count";
        return;
    }
    // The low byte comes first: bytes 2C 01 give 0x012C, which is 300.
    const auto raw = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
    // Read as signed, so raw values from 0x8000 up turn negative and are refused along with zero.
    const auto s = static_cast<std::int16_t>(raw);
    if (s <= 0) {
        error = "solution file holds no solutions (S = " + std::to_string(s) + ")";
        return;
    }
    count = s;
}

SolutionFileReader SolutionFileReader::FromFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Empty bytes make the constructor set its too-short error, which the next line replaces
        // with the real cause.
        SolutionFileReader missing({});
        missing.error = "cannot read solution file " + path.string();
        return missing;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SolutionFileReader reader(std::move(data));
    if (!reader.IsValid()) reader.error = path.string() + ": " + reader.error;
    return reader;
}

// Records vary in length, so reaching one means stepping over all those before it. Overlaps and
// gaps are not checked here.
std::optional<StoredSolution> SolutionFileReader::ReadSolution(int index, const BoardCells& board,
                                                                 std::string& why) const {
    if (!IsValid()) {
        why = error;
        return std::nullopt;
    }
    if (index < 0 || index >= count) {
        why = "solution " + std::to_string(index) + " asked of a file with " + std::to_string(count);
        return std::nullopt;
    }
    std::size_t at = 2;
    for (int record = 0; record <= index; ++record) {
        if (at >= bytes.size()) {
            why = "solution file ends before solution " + std::to_string(record);
            return std::nullopt;
        }
        const std::size_t n = bytes[at++];
        // The earlier end check keeps at no greater than the size, so this unsigned subtraction
        // cannot wrap. A record of 3 pieces needs 12 more bytes.
        if (bytes.size() - at < n * PIECE_BYTES) {
            why = "solution file ends inside solution " + std::to_string(record);
            return std::nullopt;
        }
        // Skipped records only have to fit in the file; their pieces are not examined.
        if (record < index) {
            at += n * PIECE_BYTES;
            continue;
        }
        if (n == 0) {
            why = "solution " + std::to_string(record) + " has no pieces";
            return std::nullopt;
        }
        StoredSolution solution;
        for (std::size_t i = 0; i < n; ++i, at += PIECE_BYTES) {
            const StoredPiece piece{bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]};
            if (!CheckPiece(i, piece, board, why)) {
                why = "solution " + std::to_string(record) + ": " + why;
                return std::nullopt;
            }
            solution.push_back(piece);
        }
        return solution;
    }
    return std::nullopt;  // not reached: the loop returns at record index
}

// All or nothing: the first bad record discards those already read.
std::optional<std::vector<StoredSolution>> SolutionFileReader::ReadAll(const BoardCells& board,
                                                                        std::string& why) const {
    if (!IsValid()) {
        why = error;
        return std::nullopt;
    }
    std::vector<StoredSolution> all;
    // Reading record k again from the start keeps one decoding path; files
    // hold a few dozen records.
    for (int k = 0; k < count; ++k) {
        auto solution = ReadSolution(k, board, why);
        if (!solution) return std::nullopt;
        if (!CoversExactly(*solution, board, why)) {
            why = "solution " + std::to_string(k) + ": " + why;
            return std::nullopt;
        }
        all.push_back(std::move(*solution));
    }
    return all;
}

std::vector<std::uint8_t> WriteSolutionFile(const std::vector<StoredSolution>& solutions) {
    // 32767 is the largest count the reader's signed 16-bit value can hold.
    if (solutions.empty() || solutions.size() > 32767) throw std::invalid_argument("solution count out of range");
    std::vector<std::uint8_t> out;
    const auto s = static_cast<std::uint16_t>(solutions.size());
    out.push_back(static_cast<std::uint8_t>(s & 0xFF));
    out.push_back(static_cast<std::uint8_t>(s >> 8));
    for (const StoredSolution& solution : solutions) {
        // The piece count has a single byte, and ReadSolution refuses a record of zero pieces.
        if (solution.empty() || solution.size() > 255) throw std::invalid_argument("piece count out of range");
        out.push_back(static_cast<std::uint8_t>(solution.size()));
        for (const StoredPiece& piece : solution) {
            for (int value : {piece.row, piece.col, piece.blockId, piece.angleIndex}) {
                // Checked before narrowing, since 256 would otherwise be stored as 0.
                if (value < 0 || value > 255) throw std::invalid_argument("piece value out of range");
                out.push_back(static_cast<std::uint8_t>(value));
            }
        }
    }
    return out;
}

bool CoversExactly(const StoredSolution& solution, const BoardCells& board, std::string& why) {
    std::vector<int> coverage(board.cells.size(), 0);
    for (std::size_t i = 0; i < solution.size(); ++i) {
        // Must precede the counting below, which indexes coverage by square and relies on every
        // square being on the board.
        if (!CheckPiece(i, solution[i], board, why)) return false;
        bool overlap = false;
        ForEachSquare(solution[i], [&](int x, int y) {
            overlap = overlap || ++coverage[static_cast<std::size_t>(x + y * board.width)] > 1;
        });
        if (overlap) {
            why = PieceName(i, solution[i]) + " overlaps another piece";
            return false;
        }
    }
    // Overlaps are already ruled out, so only picture cells left at zero remain to be found.
    for (int y = 0; y < board.height; ++y)
        for (int x = 0; x < board.width; ++x)
            if (board.Has(x, y) && coverage[static_cast<std::size_t>(x + y * board.width)] == 0) {
                why = "cell (" + std::to_string(x) + ", " + std::to_string(y) + ") is not covered";
                return false;
            }
    return true;
}

// Keeps the stored order of the pieces and checks nothing, so the solution should have been
// validated beforehand.
MoveStack MovesFromStoredSolution(const StoredSolution& solution) {
    MoveStack moves;
    for (const StoredPiece& piece : solution)
        moves.moves.emplace_back(CellPos(piece.row, piece.col),
                                       Alternative(piece.blockId, piece.blockId, piece.angleIndex));
    return moves;
}

}  // namespace tessera::generation

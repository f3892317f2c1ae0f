#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "generation/BoardCells.h"
#include "generation/Move.h"

namespace tessera::generation {

// One piece of a stored tiling: the anchor cell (the cell under the first
// filled square of the shape's grid), the shape and its angle index.
struct StoredPiece {
    int row = 0;
    int col = 0;
    int blockId = 0;
    int angleIndex = 0;

    friend bool operator==(const StoredPiece&, const StoredPiece&) = default;
};

using StoredSolution = std::vector<StoredPiece>;

// The stored solutions of a board, read back. Little-endian: a signed 16-bit
// count S, then S records of an unsigned byte n and n pieces of four unsigned
// bytes (row, column, BlockId, angle index).
//
// The file is outside input: a missing, truncated or inconsistent file gives
// an error text naming what is wrong, never a crash.
class SolutionFileReader {
public:
    explicit SolutionFileReader(std::vector<std::uint8_t> bytes);
    // Reads the file whole; an unreadable file is an error of the reader.
    static SolutionFileReader FromFile(const std::filesystem::path& path);

    bool IsValid() const { return error.empty(); }
    const std::string& Error() const { return error; }
    // S, the number of stored solutions (0 when the file is invalid).
    int Count() const { return count; }

    // Reads records 0 to index in order and returns record index, checked
    // against the board: catalogue shapes and angles only, every square on a
    // cell of the picture. Nothing after the record is read.
    std::optional<StoredSolution> ReadSolution(int index, const BoardCells& board, std::string& why) const;
    // Every record, each also checked to cover the board exactly.
    std::optional<std::vector<StoredSolution>> ReadAll(const BoardCells& board, std::string& why) const;

private:
    std::vector<std::uint8_t> bytes;
    std::string error;
    int count = 0;
};

// The file for the given solutions. Throws std::invalid_argument when they do
// not fit the format (more than 32767 solutions, 255 pieces, or byte values).
std::vector<std::uint8_t> WriteSolutionFile(const std::vector<StoredSolution>& solutions);

// Whether the pieces cover every cell of the board once and nothing else;
// why names the first fault.
bool CoversExactly(const StoredSolution& solution, const BoardCells& board, std::string& why);

// The moves of a stored solution, as the game hands them on: each move's
// alternative names its BlockId as both ordinal and identity.
MoveStack MovesFromStoredSolution(const StoredSolution& solution);

}  // namespace tessera::generation

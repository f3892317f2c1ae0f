// The stored-solution reader: every record it accepts (against a full board of
// the largest size) is written again and read back as the same pieces.
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "generation/SolutionFile.h"

using namespace tessera::generation;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const BoardCells board = [] {
        BoardCells cells(BoardCells::MAX_WIDTH, BoardCells::MAX_HEIGHT);
        for (int y = 0; y < BoardCells::MAX_HEIGHT; ++y)
            for (int x = 0; x < BoardCells::MAX_WIDTH; ++x) cells.Set(x, y);
        return cells;
    }();
    const SolutionFileReader reader(std::vector<std::uint8_t>(data, data + size));
    if (!reader.IsValid()) return 0;
    FUZZ_CHECK(reader.Count() >= 0);
    std::vector<StoredSolution> accepted;
    for (int i = 0; i < reader.Count() && i < 64; ++i) {
        std::string why;
        const std::optional<StoredSolution> solution = reader.ReadSolution(i, board, why);
        if (!solution) break;  // later records sit behind this one
        accepted.push_back(*solution);
    }
    if (accepted.empty()) return 0;
    const SolutionFileReader again(WriteSolutionFile(accepted));
    FUZZ_CHECK(again.IsValid());
    FUZZ_CHECK(again.Count() == static_cast<int>(accepted.size()));
    for (size_t i = 0; i < accepted.size(); ++i) {
        std::string why;
        const std::optional<StoredSolution> read = again.ReadSolution(static_cast<int>(i), board, why);
        FUZZ_CHECK(read.has_value());
        FUZZ_CHECK(*read == accepted[i]);
    }
    return 0;
}

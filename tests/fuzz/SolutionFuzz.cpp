// The stored-solution reader: every record it accepts (against a full board of
// any size the game has, chosen by the first two bytes) is written again and
// read back as the same pieces, and the whole-file reader agrees with it.
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "generation/SolutionFile.h"

using namespace tessera::generation;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first two bytes choose the board's size, every size from 1 x 1 to the largest.
    if (size < 2) return 0;
    const int width = 1 + data[0] % BoardCells::MAX_WIDTH, height = 1 + data[1] % BoardCells::MAX_HEIGHT;
    BoardCells board(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) board.Set(x, y);
    const SolutionFileReader reader(std::vector<std::uint8_t>(data + 2, data + size));
    if (!reader.IsValid()) return 0;
    FUZZ_CHECK(reader.Count() >= 0);
    // The whole-file reader agrees with reading record by record.
    std::string whyAll;
    const std::optional<std::vector<StoredSolution>> all = reader.ReadAll(board, whyAll);
    if (all) {
        FUZZ_CHECK(static_cast<int>(all->size()) == reader.Count());
        for (int i = 0; i < reader.Count() && i < 64; ++i) {
            std::string why;
            const std::optional<StoredSolution> one = reader.ReadSolution(i, board, why);
            FUZZ_CHECK(one.has_value() && *one == (*all)[static_cast<size_t>(i)]);
        }
    }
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

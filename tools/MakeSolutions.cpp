// Writes the stored solutions of every board, assets/solutions/Board_N, from
// the board templates. Run it after changing a board:
//
//   tessera_make_solutions [assets dir] [board index ...]

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "generation/BoardChecker.h"
#include "generation/BoardTiler.h"

using namespace tessera;

namespace {

// The number asked of the tiler for each board; a board with fewer still passes down to
// MIN_STORED_SOLUTIONS.
constexpr int STORED_SOLUTIONS = 32;

}  // namespace

// A board that fails is reported and skipped, the rest are still written, and the exit code is 1
// if there was any failure.
int main(int argc, char** argv) {
    const std::filesystem::path assets = argc > 1 ? argv[1] : TESSERA_ASSETS_DIR;
    std::vector<int> indices;
    for (int i = 2; i < argc; ++i) indices.push_back(std::atoi(argv[i]));
    if (indices.empty())
        for (int i = 0; i < generation::BoardChecker::BOARD_COUNT; ++i) indices.push_back(i);

    const generation::BoardTiler tiler;
    // Ends the whole run before any file is touched, since a mismatch with the catalogue concerns
    // every board.
    if (!tiler.MatchesCatalogue()) {
        std::fprintf(stderr, "turned orientations differ from the shape catalogue\n");
        return 1;
    }
    int failures = 0;
    for (int index : indices) {
        const std::string name = generation::BoardName(index);
        const auto loaded = generation::LoadBoardTemplate(assets / "boards" / (name + ".json"));
        if (!loaded.board) {
            std::fprintf(stderr, "%s\n", loaded.error.c_str());
            ++failures;
            continue;
        }
        // The seed depends on the index alone, 1007 for board 7, so a board starts from the same
        // seed whether it is made by itself or with the others.
        const auto tilings = tiler.FindTilings(loaded.board->Cells(), STORED_SOLUTIONS, 1000 + static_cast<std::uint64_t>(index));
        // Tested before the file is opened, as opening truncates it: a board with too few tilings
        // keeps its old solutions.
        if (static_cast<int>(tilings.size()) < generation::BoardChecker::MIN_STORED_SOLUTIONS) {
            std::fprintf(stderr, "%s: only %zu tilings found\n", name.c_str(), tilings.size());
            ++failures;
            continue;
        }
        const auto bytes = generation::WriteSolutionFile(tilings);
        std::ofstream out(assets / "solutions" / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Also catches a file that could not be opened, because writing to it fails too.
        if (!out) {
            std::fprintf(stderr, "%s: cannot write the solution file\n", name.c_str());
            ++failures;
            continue;
        }
        std::printf("%s: %zu tilings\n", name.c_str(), tilings.size());
    }
    return failures == 0 ? 0 : 1;
}

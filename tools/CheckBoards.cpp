// Checks every board template and stored solution of an assets folder;
// prints one line per broken rule and fails when there is any.
//
//   tessera_check_boards [assets dir]

#include <cstdio>

#include "generation/BoardChecker.h"

int main(int argc, char** argv) {
    const std::filesystem::path assets = argc > 1 ? argv[1] : TESSERA_ASSETS_DIR;
    const auto problems = tessera::generation::BoardChecker::CheckAssets(assets);
    for (const auto& problem : problems) std::printf("%s\n", problem.c_str());
    if (problems.empty()) std::printf("all %d boards pass\n", tessera::generation::BoardChecker::BOARD_COUNT);
    return problems.empty() ? 0 : 1;
}

// Searches, per board (generation::PlaceSearch), for places that let the game's layout spread the
// level's pieces without overlaps: candidate place sets are cut from the free
// table around the board (a grid of cut lines through the board's, the
// table's and the corners' edges plus free cuts, its free cells grown into
// rectangles), each is measured on a fixed pool of tilings, and a hill climb
// keeps the best. With --write the best set replaces a board's places when it
// is better than the current one.
//
//   tessera_place_search [--write] [assets dir] [iterations] [first board] [last board]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "generation/BoardChecker.h"
#include "generation/LayoutOverlap.h"
#include "generation/PlaceSearch.h"

using namespace tessera;
using generation::PlaceDefinition;
using generation::PlaceSearch;
using generation::StoredSolution;

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool write = !args.empty() && args.front() == "--write";
    if (write) args.erase(args.begin());
    const std::filesystem::path assets = !args.empty() ? std::filesystem::path(args[0]) : TESSERA_ASSETS_DIR;
    const int iterations = args.size() > 1 ? std::max(1, std::atoi(args[1].c_str())) : 3000;
    const int first = args.size() > 2 ? std::atoi(args[2].c_str()) : 0;
    const int last = args.size() > 3 ? std::atoi(args[3].c_str()) : generation::BoardChecker::BOARD_COUNT - 1;

    struct Job {
        int index;
        std::filesystem::path file;
        generation::BoardTemplate board;
        std::vector<StoredSolution> pool;
        double before = 0, after = 0;
        std::vector<PlaceDefinition> best;
    };
    std::vector<Job> jobs;
    generation::SeededRandomSource solverRandom(5);
    for (int i = first; i <= last; ++i) {
        const std::string name = generation::BoardName(i);
        Job job{i, assets / "boards" / (name + ".json"), {}, {}, 0, 0, {}};
        const auto loaded = generation::LoadBoardTemplate(job.file);
        if (!loaded.board) {
            std::printf("%s\n", loaded.error.c_str());
            return 1;
        }
        job.board = *loaded.board;
        std::string why;
        job.pool = generation::SolutionFileReader::FromFile(assets / "solutions" / name)
                       .ReadAll(job.board.Cells(), why)
                       .value_or(std::vector<StoredSolution>{});
        // The game's solver is not shared between threads: the pools are drawn here.
        for (auto& t : generation::LayoutOverlap::SolverTilings(job.board.Cells(), PlaceSearch::SOLVER_TILINGS, 200 * PlaceSearch::SOLVER_TILINGS, solverRandom))
            job.pool.push_back(std::move(t));
        jobs.push_back(std::move(job));
    }

    std::mutex printing;
    auto run = [&](Job& job) {
        const PlaceSearch::Result found = PlaceSearch::Climb(job.board, job.pool, iterations, static_cast<unsigned>(job.index) * 7919U + 1U);
        job.before = found.before;
        job.after = found.after;
        job.best = found.best;
        const std::lock_guard lock(printing);
        std::printf("%s: cost %.3f -> %.3f, %zu places\n", generation::BoardName(job.index).c_str(), job.before, job.after,
                    job.best.size());
        std::fflush(stdout);
    };
    std::vector<std::thread> threads;
    std::size_t next = 0;
    std::mutex taking;
    const unsigned workers = std::max(1U, std::thread::hardware_concurrency());
    for (unsigned w = 0; w < workers; ++w)
        threads.emplace_back([&] {
            for (;;) {
                std::size_t mine;
                {
                    const std::lock_guard lock(taking);
                    if (next >= jobs.size()) return;
                    mine = next++;
                }
                run(jobs[mine]);
            }
        });
    for (auto& t : threads) t.join();

    for (const Job& job : jobs) {
        if (!write || job.after >= job.before) continue;
        const auto problems = generation::BoardChecker::CheckTemplate(
            [&] {
                generation::BoardTemplate b = job.board;
                b.places = job.best;
                return b;
            }(),
            generation::BoardName(job.index));
        if (!problems.empty()) {
            for (const auto& p : problems) std::printf("not written: %s\n", p.c_str());
            continue;
        }
        if (!PlaceSearch::WritePlaces(job.file, job.best)) std::printf("%s: could not rewrite the places\n", job.file.c_str());
    }
    return 0;
}

#pragma once

#include <atomic>

#include "generation/BoardCells.h"
#include "generation/SolutionFile.h"

namespace tessera::generation {

// Whether a picture can be covered with the game's pieces, as proven by an
// exact-cover search over every place of every catalogue shape: a tiling
// found, or a search that ran out of choices. The answer never guesses; a
// search stopped from outside or out of budget says so.
struct TileAnswer {
    enum class Verdict { Ready, NotYet, Unsure };
    enum class Reason {
        None,
        TooFewCells,   // below MIN_CELLS
        TooManyCells,  // above MAX_CELLS
        Apart,         // the cells fall into more than one region
        NoCount,       // no sum of fours and fives makes the count
        NoTiling,      // the search proved that no tiling exists
        Stopped,       // a newer picture replaced this one
        GaveUp,        // the node budget ran out first
    };

    Verdict verdict = Verdict::NotYet;
    Reason reason = Reason::None;
    int cells = 0;
    StoredSolution tiling;  // the tiling found, when ready

    bool Ready() const { return verdict == Verdict::Ready; }
    int Pieces() const { return static_cast<int>(tiling.size()); }
};

class TileSearch {
public:
    static constexpr int MIN_CELLS = 8;
    static constexpr int MAX_CELLS = 180;
    // Far beyond what any picture of 180 cells has needed; a guard, not a limit.
    static constexpr long long NODE_BUDGET = 20'000'000;

    static TileAnswer Check(const BoardCells& cells, const std::atomic<bool>* stop = nullptr,
                            long long nodeBudget = NODE_BUDGET);

    // How many distinct tilings the cells have, counting no further than
    // limit; -1 when the budget ran out before the count was sure.
    static int CountTilings(const BoardCells& cells, int limit, long long nodeBudget = NODE_BUDGET);

    static bool IsOneRegion(const BoardCells& cells);
    static bool IsSumOfFoursAndFives(int n) { return n == 4 || n == 5 || n == 8 || n == 9 || n == 10 || n >= 12; }
};

}  // namespace tessera::generation

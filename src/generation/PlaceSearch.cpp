/*
 * Searches for board places that make the generated layouts overlap less, by hill climbing with
 * restarts. A Candidate holds cuts, gaps and a seed rather than rectangles: Build turns it into
 * rectangles around the board, ToPlaces converts them to world units, and Evaluate scores them
 * through LayoutOverlap. Climb mutates the candidate, keeps changes that are no worse and
 * remembers the best places seen. PlacesJson and WritePlaces then put a list of places into a
 * board's JSON text. Randomness comes from seeded generators, so a run can be repeated with the
 * same seed.
 */
#include "generation/PlaceSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "generation/LayoutOverlap.h"

namespace tessera::generation {
namespace {

// All coordinates in tenths of a world unit.
constexpr int TABLE_L = -88, TABLE_R = 88, TABLE_B = -52, TABLE_T = 49;
// Two board cells, as a cell is 8 tenths wide; thinner rectangles are dropped by Build.
constexpr int MIN_SIDE = 16;
constexpr int LAYOUTS_PER_TILING = 3;

// Left, bottom, right and top in tenths. Whole numbers let equal cuts compare equal, so Build can
// remove duplicates.
struct RectT {
    int l, b, r, t;
};

// Corners kept free: the pause button, the two HUD panels.
constexpr RectT CORNERS[] = {{-96, 34, -76, 54}, {66, 34, 96, 54}, {76, -54, 98, -32}};

// The recipe for a set of rectangles. Build draws its random numbers from growSeed alone, so an
// unchanged candidate gives the same rectangles again.
struct Candidate {
    std::vector<int> xCuts;  // free cuts, besides the fixed ones
    std::vector<int> yCuts;
    int gap[4] = {0, 0, 0, 0};  // kept free beside the board: left, right, bottom, top
    unsigned growSeed = 1;
    int stopPercent = 0;  // chance to stop growing a rectangle at each step
};

// Doubling avoids halves: a cell from -88 to -81 has its centre at -84.5, passed as -169.
bool Inside(int x2, int y2, const RectT& r) {  // doubled coordinates of a cell centre
    return x2 > 2 * r.l && x2 < 2 * r.r && y2 > 2 * r.b && y2 < 2 * r.t;
}

std::vector<RectT> Build(const Candidate& c, int bx, int by) {
    // The gaps widen the blocked area: with bx 40 and a left gap of 5 it starts at -45.
    const RectT board{-bx - c.gap[0], -by - c.gap[2], bx + c.gap[1], by + c.gap[3]};
    // The edges of the board and the corners are cuts themselves, so a grid cell lies wholly
    // inside or wholly outside a blocked area and testing its centre is enough. A new corner needs
    // its edges added here and in ys.
    std::vector<int> xs{TABLE_L, TABLE_R, -76, 66, 76, board.l, board.r};
    std::vector<int> ys{TABLE_B, TABLE_T, -32, 34, board.b, board.t};
    for (int x : c.xCuts) xs.push_back(x);
    for (int y : c.yCuts) ys.push_back(y);
    // Cuts off the table are ignored, and duplicates go because they would make cells of no width.
    // The table's own edges survive, so at least one column and one row remain.
    auto tidy = [](std::vector<int>& v, int lo, int hi) {
        std::erase_if(v, [&](int a) { return a < lo || a > hi; });
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
    };
    tidy(xs, TABLE_L, TABLE_R);
    tidy(ys, TABLE_B, TABLE_T);
    const int nx = static_cast<int>(xs.size()) - 1;
    const int ny = static_cast<int>(ys.size()) - 1;
    std::vector<int> state(static_cast<std::size_t>(nx * ny), 0);  // 0 free, 1 blocked or used
    auto at = [&](int i, int j) -> int& { return state[static_cast<std::size_t>(i + j * nx)]; };
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            const int cx = xs[static_cast<std::size_t>(i)] + xs[static_cast<std::size_t>(i) + 1];
            const int cy = ys[static_cast<std::size_t>(j)] + ys[static_cast<std::size_t>(j) + 1];
            bool blocked = Inside(cx, cy, board);
            for (const RectT& corner : CORNERS) blocked = blocked || Inside(cx, cy, corner);
            at(i, j) = blocked ? 1 : 0;
        }
    std::mt19937 rng(c.growSeed);
    std::vector<int> order(static_cast<std::size_t>(nx * ny));
    for (int k = 0; k < nx * ny; ++k) order[static_cast<std::size_t>(k)] = k;
    // The order in which cells become starting points decides which rectangles get the room first.
    std::shuffle(order.begin(), order.end(), rng);
    std::vector<RectT> rects;
    for (int k : order) {
        // Undoes k = i + j * nx: with 6 columns, k = 14 is column 2, row 2.
        int i0 = k % nx, j0 = k / nx;
        if (at(i0, j0) != 0) continue;
        int i1 = i0, j1 = j0;  // inclusive
        // True when the whole block, ends included, is on the grid and free; the bounds are
        // checked first because at() does not check them.
        auto freeCols = [&](int ia, int ib, int ja, int jb) {
            if (ia < 0 || ib >= nx || ja < 0 || jb >= ny) return false;
            for (int i = ia; i <= ib; ++i)
                for (int j = ja; j <= jb; ++j)
                    if (at(i, j) != 0) return false;
            return true;
        };
        // Each pass adds one full column or row on a randomly chosen side that has room, so the
        // area stays a rectangle. Growth ends when no side has room or the stop chance hits; a
        // stopPercent of 0 never hits.
        for (bool grew = true; grew;) {
            grew = false;
            if (static_cast<int>(rng() % 100) < c.stopPercent) break;
            int dirs[4] = {0, 1, 2, 3};
            std::shuffle(std::begin(dirs), std::end(dirs), rng);
            for (int d : dirs) {
                if (d == 0 && freeCols(i0 - 1, i0 - 1, j0, j1)) --i0, grew = true;
                else if (d == 1 && freeCols(i1 + 1, i1 + 1, j0, j1)) ++i1, grew = true;
                else if (d == 2 && freeCols(i0, i1, j0 - 1, j0 - 1)) --j0, grew = true;
                else if (d == 3 && freeCols(i0, i1, j1 + 1, j1 + 1)) ++j1, grew = true;
                if (grew) break;
            }
        }
        // The cells are used up even if the rectangle is then too thin to keep, so that strip
        // stays outside the places.
        for (int i = i0; i <= i1; ++i)
            for (int j = j0; j <= j1; ++j) at(i, j) = 1;
        const RectT r{xs[static_cast<std::size_t>(i0)], ys[static_cast<std::size_t>(j0)], xs[static_cast<std::size_t>(i1) + 1],
                      ys[static_cast<std::size_t>(j1) + 1]};
        if (r.r - r.l >= MIN_SIDE && r.t - r.b >= MIN_SIDE) rects.push_back(r);
    }
    // The rectangles do not overlap, so no two share a lower left corner and the order is fully
    // determined, whichever was grown first.
    std::sort(rects.begin(), rects.end(), [](const RectT& a, const RectT& b) { return a.l != b.l ? a.l < b.l : a.b < b.b; });
    return rects;
}

// Dividing by 20 halves and leaves tenths at once: edges -88 and -40 give centre -6.4 and extent
// 2.4.
std::vector<PlaceDefinition> ToPlaces(const std::vector<RectT>& rects) {
    std::vector<PlaceDefinition> places;
    for (const RectT& r : rects)
        places.push_back({{static_cast<float>(r.l + r.r) / 20.0F, static_cast<float>(r.b + r.t) / 20.0F},
                          {static_cast<float>(r.r - r.l) / 20.0F, static_cast<float>(r.t - r.b) / 20.0F}});
    return places;
}

// The fixed seed starts each measurement from the same random sequence, so candidates are compared
// on equal terms. An empty list is not measured and gets a prohibitive cost instead.
double Evaluate(const BoardTemplate& board, const std::vector<PlaceDefinition>& places,
                const std::vector<StoredSolution>& pool) {
    if (places.empty()) return 1e9;
    SeededRandomSource random(77);
    return LayoutOverlap::Measure(board, places, pool, LAYOUTS_PER_TILING, random).Cost();
}

// Makes one random change: adds, removes or shifts a cut, or sets a gap, the seed or the stop
// chance. Removing or shifting does nothing when the chosen list is empty.
void Mutate(Candidate& c, std::mt19937& rng) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    switch (pick(7)) {
        case 0: c.xCuts.push_back(TABLE_L + pick(TABLE_R - TABLE_L)); break;
        case 1: c.yCuts.push_back(TABLE_B + pick(TABLE_T - TABLE_B)); break;
        case 2:
            if (!c.xCuts.empty()) c.xCuts.erase(c.xCuts.begin() + pick(static_cast<int>(c.xCuts.size())));
            if (!c.yCuts.empty() && pick(2) == 0) c.yCuts.erase(c.yCuts.begin() + pick(static_cast<int>(c.yCuts.size())));
            break;
        case 3: {
            auto& v = pick(2) == 0 ? c.xCuts : c.yCuts;
            // Shifts by -8 to 8 tenths, at most one cell. A cut pushed off the table stays in the
            // candidate, ignored by Build, and a later shift may bring it back.
            if (!v.empty()) v[static_cast<std::size_t>(pick(static_cast<int>(v.size())))] += pick(17) - 8;
            break;
        }
        case 4: c.gap[pick(4)] = pick(3) == 0 ? 0 : pick(9); break;
        case 5: c.growSeed = static_cast<unsigned>(rng()); break;
        // Zero is favoured, so that many candidates grow their rectangles as far as they can;
        // otherwise the chance is 0 to 59.
        default: c.stopPercent = pick(3) == 0 ? 0 : pick(60); break;
    }
}

}  // namespace

// The result starts as the board's current places and is replaced only by a strictly lower cost,
// so after is never above before.
PlaceSearch::Result PlaceSearch::Climb(const BoardTemplate& board, const std::vector<StoredSolution>& pool, int iterations,
                                       unsigned seed) {
    Result result;
    const int bx = 4 * board.width;  // half the board in tenths
    const int by = 4 * board.height;
    result.before = Evaluate(board, board.places, pool);
    result.best = board.places;
    result.after = result.before;
    std::mt19937 rng(seed);
    const int restarts = 6;
    for (int restart = 0; restart < restarts; ++restart) {
        Candidate current;
        current.growSeed = static_cast<unsigned>(rng());
        if (restart == 0) {
            // The first climb starts from the edges of the current places.
            for (const PlaceDefinition& p : board.places) {
                // Rounded rather than truncated, since a float edge just below 2.4 would otherwise
                // become 23 instead of 24.
                const auto tenth = [](float v) { return static_cast<int>(std::lround(v * 10.0F)); };
                current.xCuts.push_back(tenth(p.center.x - p.extents.x));
                current.xCuts.push_back(tenth(p.center.x + p.extents.x));
                current.yCuts.push_back(tenth(p.center.y - p.extents.y));
                current.yCuts.push_back(tenth(p.center.y + p.extents.y));
            }
        }
        for (int k = 0; k < restart % 3; ++k) Mutate(current, rng);
        double currentCost = Evaluate(board, ToPlaces(Build(current, bx, by)), pool);
        // The iterations are split evenly and the remainder is dropped: 100 gives 16 for each of
        // the 6 restarts.
        for (int it = 0; it < iterations / restarts; ++it) {
            Candidate next = current;
            const int steps = 1 + static_cast<int>(rng() % 3);
            for (int s = 0; s < steps; ++s) Mutate(next, rng);
            const auto places = ToPlaces(Build(next, bx, by));
            const double cost = Evaluate(board, places, pool);
            // Equal costs are accepted too, which lets the climb drift across a plateau instead of
            // staying at one candidate.
            if (cost <= currentCost) {
                current = next;
                currentCost = cost;
                if (cost < result.after) {
                    result.after = cost;
                    result.best = places;
                }
            }
        }
    }
    return result;
}

// Two decimals lose nothing for places from ToPlaces, which are multiples of 0.05. Trailing zeros
// go but one decimal stays: 2.40 becomes 2.4 and 3.00 becomes 3.0.
std::string PlaceSearch::PlacesJson(const std::vector<PlaceDefinition>& places) {
    auto num = [](float v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
        std::string s = buf;
        if (s == "-0.00") s = "0.00";
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s += '0';
        return s;
    };
    std::string out = "\"places\": [\n";
    for (std::size_t i = 0; i < places.size(); ++i) {
        const PlaceDefinition& p = places[i];
        out += "    {\"center\": [" + num(p.center.x) + ", " + num(p.center.y) + "], \"extents\": [" + num(p.extents.x) +
               ", " + num(p.extents.y) + "]}" + (i + 1 < places.size() ? ",\n" : "\n");
    }
    return out + "  ]";
}

// Replaces just the places array and leaves the rest of the text as it was. The key must be
// spelled and spaced exactly as searched for; when the array is not found, as with a file that
// cannot be read, it returns false before opening the file for writing.
bool PlaceSearch::WritePlaces(const std::filesystem::path& file, const std::vector<PlaceDefinition>& places) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    const auto begin = s.find("\"places\": [");
    if (begin == std::string::npos) return false;
    // The inner arrays also end in ']', so the search goes to the last extents before the picture
    // key, past the '}' closing that place, and takes the next ']'. Without a picture key the last
    // extents in the file is used; without extents the result is npos.
    const auto end = s.find(']', s.find('}', s.rfind("\"extents\"", s.find("\"picture\""))));
    if (end == std::string::npos || end < begin) return false;
    s.replace(begin, end + 1 - begin, PlacesJson(places));
    std::ofstream(file) << s;
    return true;
}

}  // namespace tessera::generation

#include "menus/PicturePlaces.h"

#include <cmath>

#include "generation/BoardChecker.h"
#include "generation/LayoutOverlap.h"
#include "generation/RandomSource.h"

namespace menus {

namespace gen = tessera::generation;
using tessera::generation::BoardChecker;

namespace {

// Everything in tenths of a world unit, on a grid of one tenth.
int Tenths(float v) { return static_cast<int>(std::lround(v * 10.0F)); }

const int LEFT = Tenths(-BoardChecker::VIEW_HALF_WIDTH + BoardChecker::PADDING_LEFT);
const int RIGHT = Tenths(BoardChecker::VIEW_HALF_WIDTH - BoardChecker::PADDING_RIGHT);
const int BOTTOM = Tenths(-BoardChecker::VIEW_HALF_HEIGHT + BoardChecker::PADDING_BOTTOM);
const int TOP = Tenths(BoardChecker::VIEW_HALF_HEIGHT - BoardChecker::PADDING_TOP);
const int MIN_SIDE = Tenths(BoardChecker::MIN_PLACE_SIDE);

struct Box {
    int l, b, r, t;
};

// The corners the board checker keeps free of places.
constexpr Box CORNERS[] = {{-96, 34, -76, 54}, {66, 34, 96, 54}, {76, -54, 98, -32}};

// The largest all-free rectangle of the grid, by the histogram of free runs
// above each row; empty (r == l) when nothing is free.
Box Largest(const std::vector<char>& blocked, int w, int h) {
    std::vector<int> run(static_cast<std::size_t>(w), 0);
    Box best{0, 0, 0, 0};
    long long bestArea = 0;
    std::vector<int> stack;
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x)
            run[static_cast<std::size_t>(x)] = blocked[static_cast<std::size_t>(x + y * w)] ? 0 : run[static_cast<std::size_t>(x)] + 1;
        stack.clear();
        for (int x = 0; x <= w; ++x) {
            const int height = x < w ? run[static_cast<std::size_t>(x)] : 0;
            while (!stack.empty() && run[static_cast<std::size_t>(stack.back())] >= height) {
                const int top = run[static_cast<std::size_t>(stack.back())];
                stack.pop_back();
                const int from = stack.empty() ? 0 : stack.back() + 1;
                const int width = x - from;
                // Rectangles too thin for a piece are worth nothing.
                const long long area = width >= MIN_SIDE && top >= MIN_SIDE ? static_cast<long long>(width) * top : 0;
                if (area > bestArea) {
                    bestArea = area;
                    best = {from, y, x, y + top};
                }
            }
            stack.push_back(x);
        }
    }
    return best;
}

// Long strips cut in two across their length: the layout then deals the
// pieces to both ends instead of lining them up along one.
std::vector<gen::PlaceDefinition> Halves(const std::vector<gen::PlaceDefinition>& places) {
    std::vector<gen::PlaceDefinition> out;
    for (const gen::PlaceDefinition& p : places) {
        const bool wide = p.extents.x >= p.extents.y;
        const float longHalf = wide ? p.extents.x : p.extents.y;
        if (longHalf < 2 * BoardChecker::MIN_PLACE_SIDE) {
            out.push_back(p);
            continue;
        }
        const float q = longHalf / 2;
        for (float sign : {-1.0F, 1.0F}) {
            gen::PlaceDefinition half = p;
            (wide ? half.center.x : half.center.y) += sign * q;
            (wide ? half.extents.x : half.extents.y) = q;
            out.push_back(half);
        }
    }
    return out;
}

}  // namespace

std::vector<gen::PlaceDefinition> PicturePlaces::Cover(int boardWidth, int boardHeight, int gap) {
    const int w = RIGHT - LEFT, h = TOP - BOTTOM;
    std::vector<char> blocked(static_cast<std::size_t>(w * h), 0);
    const int bx = 4 * boardWidth + gap, by = 4 * boardHeight + gap;  // half the board: 0.8 units a cell
    const auto block = [&](const Box& box) {
        for (int y = std::max(box.b, BOTTOM); y < std::min(box.t, TOP); ++y)
            for (int x = std::max(box.l, LEFT); x < std::min(box.r, RIGHT); ++x)
                blocked[static_cast<std::size_t>(x - LEFT + (y - BOTTOM) * w)] = 1;
    };
    block({-bx, -by, bx, by});
    for (const Box& corner : CORNERS) block(corner);

    std::vector<gen::PlaceDefinition> places;
    for (;;) {
        const Box r = Largest(blocked, w, h);
        if (r.r <= r.l) break;
        block({r.l + LEFT, r.b + BOTTOM, r.r + LEFT, r.t + BOTTOM});
        const float l = static_cast<float>(r.l + LEFT) / 10.0F, b = static_cast<float>(r.b + BOTTOM) / 10.0F;
        const float ex = static_cast<float>(r.r - r.l) / 20.0F, ey = static_cast<float>(r.t - r.b) / 20.0F;
        places.push_back({{l + ex, b + ey}, {ex, ey}});
    }
    return places;
}

std::vector<gen::PlaceDefinition> PicturePlaces::Choose(const gen::BoardTemplate& board,
                                                        const std::vector<gen::StoredSolution>& tilings) {
    std::vector<gen::PlaceDefinition> best;
    double bestCost = 0;
    for (int gap : {0, 2, 4, 8, 12})
        for (bool halves : {false, true}) {
            std::vector<gen::PlaceDefinition> places = Cover(board.width, board.height, gap);
            if (places.empty()) continue;
            if (halves) places = Halves(places);
            // The same seed for every candidate: each is judged on the same draws.
            gen::SeededRandomSource random(20240611);
            const double cost = tessera::generation::LayoutOverlap::Measure(board, places, tilings, 2, random).Cost();
            if (best.empty() || cost < bestCost) {
                best = std::move(places);
                bestCost = cost;
            }
        }
    return best;
}

}  // namespace menus

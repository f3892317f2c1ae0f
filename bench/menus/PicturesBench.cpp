// What a child waits for in the painter: the badge's answer after a stroke
// (it must come within a frame up to 60 cells and within 100 ms at 180), and
// saving a ready picture with its places and stored tilings (under 1 s).
//
//   pictures_bench --benchmark_filter=Badge
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "generation/TileSearch.h"
#include "menus/PaintGrid.h"
#include "menus/PictureFolder.h"
#include "menus/PictureMaker.h"

namespace {

using tessera::generation::TileSearch;

menus::PaintGrid Shape(int which) {
    menus::PaintGrid grid;
    const auto rect = [&](int x0, int y0, int w, int h) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) grid.Paint(x, y);
    };
    switch (which) {
        case 0: rect(0, 0, 10, 6); break;   // 60 cells
        case 1: rect(0, 0, 15, 12); break;  // 180 cells
        case 2:                             // a house with a chimney
            rect(1, 0, 13, 7);
            for (int r = 0; r < 5; ++r) rect(1 + r, 7 + r, 13 - 2 * r, 1);
            rect(11, 9, 2, 3);
            break;
        default:  // a block with a one-cell spike and two side cells on top
            rect(0, 0, 15, 11);
            grid.Erase(7, 10);
            grid.Erase(6, 10);
            grid.Erase(8, 10);
            rect(7, 10, 1, 2);
            grid.Paint(6, 11);
            grid.Paint(8, 11);
            break;
    }
    return grid;
}

const char* NAMES[] = {"60 cells", "180 cells", "house", "block with a spike"};

void BM_Badge(benchmark::State& state) {
    const menus::PaintGrid grid = Shape(static_cast<int>(state.range(0)));
    const bool ready = TileSearch::Check(grid.Cells()).Ready();
    state.SetLabel(std::string(NAMES[state.range(0)]) + (ready ? ": ready" : ": not yet"));
    for (auto _ : state) benchmark::DoNotOptimize(TileSearch::Check(grid.Cells()));
}
BENCHMARK(BM_Badge)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
    const menus::PaintGrid grid = Shape(static_cast<int>(state.range(0)));
    state.SetLabel(NAMES[state.range(0)]);
    std::string why;
    for (auto _ : state) benchmark::DoNotOptimize(menus::PictureMaker::Make(grid, "BENCH", why));
}
BENCHMARK(BM_Save)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Opening "My pictures": every file read and checked, a full folder of the
// largest pictures.
void BM_ListFullFolder(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tessera-pictures-bench";
    std::filesystem::remove_all(dir);
    menus::PictureFolder folder(dir);
    std::string why;
    auto picture = menus::PictureMaker::Make(Shape(1), "P", why);
    for (int i = 0; i < menus::PictureFolder::MAX_PICTURES && picture; ++i) {
        picture->name = picture->board.picture.title = folder.FreeName();
        folder.SaveNew(*picture);
    }
    for (auto _ : state) benchmark::DoNotOptimize(folder.List());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ListFullFolder)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// How long the offscreen software renderer takes to draw a frame of sprites at
// the game's design size. This is the weak-machine case: no GPU at all.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/sdl/SdlPlatform.h"

namespace {

constexpr const char* PIECE_SVG =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 80 80">)"
    R"(<rect x="3" y="3" width="74" height="74" rx="14" fill="#ffb238" stroke="#e07a1f" stroke-width="5"/>)"
    R"(<circle cx="28" cy="26" r="8" fill="#fff3c4" opacity="0.7"/></svg>)";

void DrawSprites(benchmark::State& state) {
    engine::sdl::SdlOptions options;
    options.offscreen = true;
    options.width = 960;
    options.height = 540;
    engine::sdl::SdlPlatform platform(options);
    const engine::TextureInfo piece = platform.LoadImage({"", PIECE_SVG}, 80, 80);
    // 0: upright; 1: whole quarter turns (pieces); 2: any angle (balloons, rays).
    const int64_t turning = state.range(0);

    std::vector<engine::DrawCommand> sprites(300);
    for (size_t i = 0; i < sprites.size(); ++i) {
        auto& c = sprites[i];
        c.texture = piece.id;
        c.center = {40.0f + static_cast<float>((i * 37) % 880), 40.0f + static_cast<float>((i * 53) % 460)};
        c.size = {80, 80};
        c.angle = turning == 1 ? static_cast<float>(90 * (i % 4)) : turning == 2 ? static_cast<float>((i * 29) % 360) : 0.0f;
        c.tint = {1, 1, 1, i % 3 == 0 ? 0.6f : 1.0f};
    }
    for (auto _ : state) {
        platform.BeginFrame({0.55f, 0.8f, 0.95f, 1});
        for (const auto& c : sprites) platform.Draw(c);
        platform.EndFrame();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(sprites.size()));
}
BENCHMARK(DrawSprites)->ArgName("turning")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// How long the offscreen software renderer takes to draw a frame of sprites at
// the game's design size. This is the weak-machine case: no GPU at all.
#include <benchmark/benchmark.h>

#include <cmath>

#include "effects/RaysMesh.h"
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

// The turning rays behind the result dialog at 1280 x 720: as shaded
// triangles (0), the same triangles each in one flat colour (1), and as the
// old way, one 800 x 800 picture turned at a free angle (2); an empty frame (3)
// for what clearing and presenting cost.
void DrawRays(benchmark::State& state) {
    engine::sdl::SdlOptions options;
    options.offscreen = true;
    options.assetsDir = TESSERA_ASSETS_DIR;
    engine::sdl::SdlPlatform platform(options);
    const int64_t way = state.range(0);
    const float pixelsPerUnit = 720 / 10.8f;
    std::vector<engine::Vertex> mesh = effects::RaysMesh(12 * pixelsPerUnit);
    if (way == 1)
        for (size_t i = 0; i + 2 < mesh.size(); i += 3)
            for (size_t k = 0; k < 3; ++k) mesh[i + k].color = mesh[i].color;
    const engine::TextureInfo picture = platform.LoadImage({"sprites/vfx/rays.svg", ""}, 800, 800);
    std::vector<engine::Vertex> turned(mesh.size());
    float angle = 0;
    for (auto _ : state) {
        angle += 0.1f;
        // A new clear colour each frame, or the empty frame would be skipped as unchanged.
        platform.BeginFrame({0.2f, 0.3f, static_cast<float>(static_cast<int>(angle * 10) % 2) * 0.5f, 1});
        if (way == 3) {
        } else if (way < 2) {
            const float c = std::cos(angle * engine::DEG_TO_RAD), s = std::sin(angle * engine::DEG_TO_RAD);
            for (size_t i = 0; i < mesh.size(); ++i) {
                const engine::Vec2 p = mesh[i].position;
                turned[i] = {{640 + p.x * c - p.y * s, 360 + p.x * s + p.y * c}, mesh[i].color};
            }
            platform.DrawTriangles(turned);
        } else {
            engine::DrawCommand command;
            command.texture = picture.id;
            command.center = {640, 360};
            command.size = {800, 800};
            command.angle = angle;
            platform.Draw(command);
        }
        platform.EndFrame();
    }
}
BENCHMARK(DrawRays)->ArgName("way")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

// A dialog arriving at 1280 x 720: its face (a rounded panel, 1000 x 700 at
// full size) grows, drawn scaled from the picture made at its first size,
// while a full-screen shade fades in behind it. 0: the face at its own size
// (a plain copy); 1: the face scaled; 2: the shade alone, faded; 3: a
// curtain of one colour, faded; 4: the face scaled and faded.
void DrawDialogArriving(benchmark::State& state) {
    engine::sdl::SdlOptions options;
    options.offscreen = true;
    engine::sdl::SdlPlatform platform(options);
    constexpr const char* PANEL_SVG =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 70">)"
        R"(<rect x="1" y="1" width="98" height="68" rx="8" fill="#fff6e0" stroke="#e0a040" stroke-width="2"/></svg>)";
    constexpr const char* SHADE_SVG =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 9"><defs><radialGradient id="g">)"
        R"(<stop offset="0" stop-color="#ffffff" stop-opacity="0"/><stop offset="1" stop-color="#203050"/></radialGradient></defs>)"
        R"svg(<rect width="16" height="9" fill="url(#g)"/></svg>)svg";
    const int64_t way = state.range(0);
    const engine::TextureInfo face = platform.LoadImage({"", PANEL_SVG}, way == 0 ? 1000 : 600, way == 0 ? 700 : 420);
    const float faceOpacity = way == 4 ? 0.5f : 1.0f;
    const engine::TextureInfo shade = platform.LoadImage({"", SHADE_SVG}, 1280, 720);
    const engine::TextureInfo curtain = platform.LoadImage(
        {"", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"><rect width="1" height="1" fill="#ffffff"/></svg>)"},
        1280, 720);
    int frame = 0;
    for (auto _ : state) {
        platform.BeginFrame({0.55f, 0.8f, 0.95f, 1});
        engine::DrawCommand c;
        if (way == 2 || way == 3) {
            c.texture = way == 2 ? shade.id : curtain.id;
            c.center = {640, 360};
            c.size = {1280, 720};
            c.tint = {0, 0, 0, 0.3f + 0.001f * static_cast<float>(frame % 100)};  // a new opacity every frame
            if (way == 2) c.tint = {1, 1, 1, c.tint.a};
        } else {
            c.texture = face.id;
            c.center = {640, 360 + static_cast<float>(frame % 2)};  // moved, so every frame is drawn
            c.size = {1000, 700};
            c.tint.a = faceOpacity + 0.01f * static_cast<float>(frame % 2);  // no steady tint to copy
        }
        platform.Draw(c);
        platform.EndFrame();
        ++frame;
    }
}
BENCHMARK(DrawDialogArriving)->ArgName("way")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

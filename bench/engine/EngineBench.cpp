// Frame costs that set the game's budget: the dispatch loop over many components
// and a crowd of running tweens. Each iteration is one whole engine frame on the
// headless platform, so the fixed cost of a frame is included.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/FrameDispatcher.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "engine/headless/HeadlessPlatform.h"

using namespace engine;

namespace {

struct Spinner : core::BaseComponent {
    float angle = 0;
    void OnUpdate() override { angle += 1; }
};

void BM_DispatchComponents(benchmark::State& state) {
    Engine eng(std::make_unique<HeadlessPlatform>());
    {
        BuildScope scope;
        GameObject::Create("dispatcher")->AddComponent<core::FrameDispatcher>();
        for (int i = 0; i < state.range(0); ++i) GameObject::Create("spinner")->AddComponent<Spinner>();
    }
    eng.RunFrames(2);
    for (auto _ : state) eng.RunFrame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DispatchComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RunningTweens(benchmark::State& state) {
    Engine eng(std::make_unique<HeadlessPlatform>());
    GameObject::Create("dispatcher")->AddComponent<core::FrameDispatcher>();
    for (int i = 0; i < state.range(0); ++i) {
        auto* g = GameObject::Create("moving");
        // Endless ping-pong keeps the count steady for the whole run.
        Tweens::MoveLocal(g, {5, 3, 0}, 0.5f + 0.001f * i).SetPingPong(0).SetEase(Ease::ExpoInOut);
    }
    eng.RunFrames(2);
    for (auto _ : state) eng.RunFrame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RunningTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
    Engine eng(std::make_unique<HeadlessPlatform>());
    for (auto _ : state) eng.RunFrame();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

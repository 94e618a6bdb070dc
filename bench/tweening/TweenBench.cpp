// The cost of the frame's tween step with many tweens running: float tweens
// with a callback, and tweens of canvas groups (a handle check and a write
// per step). Reported per tween and frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tweening/Tweens.h"

namespace {

using namespace Platform::Tweening;

void BM_FloatTweensPerFrame(benchmark::State& state) {
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    const auto count = static_cast<int>(state.range(0));
    // Sized once and never grown: each callback keeps a pointer to its element, which a
    // reallocation would leave dangling.
    std::vector<float> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        float* target = &values[static_cast<std::size_t>(i)];
        // Durations run from 1.0 to 1.6 seconds in seven steps (i = 9 gets 1.2), so the tweens do
        // not all turn round in the same frame.
        Tweens::Float(0, 1, 1.0f + static_cast<float>(i % 7) * 0.1f, [target](float v) { *target = v; })
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo);
    }
    // One untimed step, so that work done only in a tween's first frame stays out of the figures.
    engine.Step(1.0f / 60);
    for (auto _ : state) {
        engine.Step(1.0f / 60);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
    // The rate of tween steps per second, inverted, is seconds per tween step: 100 frames of 1000
    // tweens in 0.01 s give 1e-7, which the console shows with an SI suffix as 100n.
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FloatTweensPerFrame)->Arg(1000)->Arg(10000);

void BM_CanvasGroupFadesPerFrame(benchmark::State& state) {
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& group = engine.CreateGameObject("g").AddComponent<Platform::Engine::CanvasGroup>();
        // All fades share one duration, so unlike the float tweens above they reach their ends
        // together.
        Tweens::FadeAlpha(group, 0, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    }
    engine.Step(1.0f / 60);
    for (auto _ : state) engine.Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CanvasGroupFadesPerFrame)->Arg(10000);

}  // namespace

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

namespace {

using Platform::Engine::Engine;
using Platform::Engine::EngineSettings;

// One frame of an engine with nothing to do: the fixed cost of the loop.
void IdleFrame(benchmark::State& state) {
    Engine engine{EngineSettings{.LogToStandardError = false}};
    for (auto _ : state) engine.Step(1.0f / 60.0f);
}
BENCHMARK(IdleFrame);

// One frame with 1000 delays pending, none of which ends: the per-frame cost
// of a waiting delay.
void PendingDelaysFrame(benchmark::State& state) {
    Engine engine{EngineSettings{.LogToStandardError = false}};
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Platform::Tasks::Task<void>> delays;
    delays.reserve(count);
    for (std::size_t i = 0; i < count; ++i) delays.push_back(Platform::Tasks::Delay(1.0e9f));
    for (auto _ : state) engine.Step(1.0f / 60.0f);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}
BENCHMARK(PendingDelaysFrame)->Arg(1000);

// 1000 components updated per frame.
class Ticker final : public Platform::Engine::Component {
protected:
    void Update() override { benchmark::DoNotOptimize(++ticks); }
    int ticks = 0;
};

void ComponentUpdatesFrame(benchmark::State& state) {
    Engine engine{EngineSettings{.LogToStandardError = false}};
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine.CreateGameObject("ticker").AddComponent<Ticker>();
    for (auto _ : state) engine.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(ComponentUpdatesFrame)->Arg(1000);

}  // namespace

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/ticks/CompositeTickable.h"
#include "core/ticks/IPostTickable.h"

namespace {

using Halvex::Ticks::CompositeTickable;

// A member that does the least a real one does: reads its time and keeps state.
class Accumulator final : public Halvex::Ticks::ITickable {
public:
    void Tick(float deltaTimeInSeconds) override { elapsed += deltaTimeInSeconds; }
    float elapsed = 0;
};

class PostAccumulator final : public Halvex::Ticks::ITickable, public Halvex::Ticks::IPostTickable {
public:
    void Tick(float deltaTimeInSeconds) override { elapsed += deltaTimeInSeconds; }
    void PostTick(float) override { ++posts; }
    float elapsed = 0;
    int posts = 0;
};

constexpr int MemberCount = 10'000;

// Ticks a composite of 10,000 members; the rate reported is member ticks.
void CompositeOfPlainMembers(benchmark::State& state) {
    CompositeTickable composite;
    for (int i = 0; i < MemberCount; ++i) composite.Add(std::make_shared<Accumulator>());
    for (auto _ : state) composite.Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * MemberCount);
}
BENCHMARK(CompositeOfPlainMembers);

// The same after churn: half the members were removed and refilled, so the
// slots are in a scattered order of allocation.
void CompositeAfterChurn(benchmark::State& state) {
    CompositeTickable composite;
    std::vector<std::shared_ptr<Accumulator>> members;
    for (int i = 0; i < MemberCount; ++i) {
        members.push_back(std::make_shared<Accumulator>());
        composite.Add(members.back());
    }
    for (int i = 0; i < MemberCount; i += 2) composite.Remove(members[static_cast<std::size_t>(i)]);
    for (int i = 0; i < MemberCount / 2; ++i) composite.Add(std::make_shared<Accumulator>());
    for (auto _ : state) composite.Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * MemberCount);
}
BENCHMARK(CompositeAfterChurn);

// One member in ten also post-ticks, so the post pass runs.
void CompositeWithPostTickers(benchmark::State& state) {
    CompositeTickable composite;
    for (int i = 0; i < MemberCount; ++i) {
        if (i % 10 == 0) {
            composite.Add(std::make_shared<PostAccumulator>());
        } else {
            composite.Add(std::make_shared<Accumulator>());
        }
    }
    for (auto _ : state) composite.Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * MemberCount);
}
BENCHMARK(CompositeWithPostTickers);

}  // namespace

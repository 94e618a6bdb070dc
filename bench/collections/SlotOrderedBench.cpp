/*
 * Times the slot-ordered containers in three uses: replacing members of a set, walking a set after
 * removals, and finding string keys in a dictionary. Each benchmark fills its container before the
 * timed loop, with the size taken from the registered argument.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/collections/SlotOrderedDictionary.h"
#include "platform/collections/SlotOrderedSet.h"

namespace {

using Platform::Collections::SlotOrderedDictionary;
using Platform::Collections::SlotOrderedSet;

// Steady churn of a set of pointers (the shape of the attack targets and the
// mine's sets): remove one, add one, per iteration, at a working size.
void SetChurn(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    std::vector<std::shared_ptr<int>> pool;
    // Twice as many pointers as the set holds, so there is one outside the set to add at each
    // step.
    for (std::size_t i = 0; i < size * 2; ++i) pool.push_back(std::make_shared<int>(static_cast<int>(i)));
    SlotOrderedSet<std::shared_ptr<int>> set;
    for (std::size_t i = 0; i < size; ++i) set.Add(pool[i]);
    // The two indices stay half the pool apart. With size 64, the first iteration removes pointer
    // 0 and adds 64; the 65th removes 64 and adds 0 back, which left long before.
    std::size_t out = 0;
    std::size_t in = size;
    for (auto _ : state) {
        set.Remove(pool[out]);
        set.Add(pool[in]);
        out = (out + 1) % pool.size();
        in = (in + 1) % pool.size();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(SetChurn)->Arg(64)->Arg(4096);

void SetWalk(benchmark::State& state) {
    SlotOrderedSet<int> set;
    for (int i = 0; i < state.range(0); ++i) set.Add(i);
    // Drops every third value: of 4096, 1366 go and 2730 stay.
    for (int i = 0; i < state.range(0); i += 3) set.Remove(i);
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (int value : set) sum += value;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(set.Count()));
}
BENCHMARK(SetWalk)->Arg(4096);

void DictionaryLookup(benchmark::State& state) {
    SlotOrderedDictionary<std::string, int> dictionary;
    std::vector<std::string> keys;
    for (int i = 0; i < state.range(0); ++i) {
        keys.push_back("currency-" + std::to_string(i));
        dictionary.Add(keys.back(), i);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        // The keys looked up were all added above, so only successful lookups are timed.
        benchmark::DoNotOptimize(dictionary.Find(keys[next]));
        next = (next + 1) % keys.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DictionaryLookup)->Arg(8)->Arg(1024);

}  // namespace

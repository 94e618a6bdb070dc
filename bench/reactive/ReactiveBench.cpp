/*
 * Times how long a value takes to reach its listeners through a reactive property or a bare
 * subject. The source and any subscriptions are made before the timed loop, so the loop holds
 * little but the set or publish. Subscribers add what they receive to a local sum, and passing
 * that sum to DoNotOptimize afterwards keeps their work from being discarded.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"

namespace {

using namespace Platform::Reactive;

// One set reaches every subscriber; the items-per-second figure is
// notifications per second, so its inverse is the cost of one notification.
void BM_SetPropertyWith10Subscribers(benchmark::State& state) {
    ReactiveProperty<int> property;
    CompositeDisposable subscriptions;
    long sum = 0;
    for (int i = 0; i < 10; ++i) subscriptions.Add(property.Subscribe([&sum](int v) { sum += v; }));
    int value = 0;
    for (auto _ : state) {
        property.SetValue(++value);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_SetPropertyWith10Subscribers);

void BM_SetPropertyWithoutSubscribers(benchmark::State& state) {
    ReactiveProperty<int> property;
    int value = 0;
    for (auto _ : state) {
        property.SetValue(++value);
        // There is no sum to keep here. The clobber makes the compiler assume memory is read, so
        // the store is not dropped.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SetPropertyWithoutSubscribers);

void BM_SetStringPropertyWith10Subscribers(benchmark::State& state) {
    ReactiveProperty<std::string> property;
    CompositeDisposable subscriptions;
    std::size_t sum = 0;
    for (int i = 0; i < 10; ++i)
        subscriptions.Add(property.Subscribe([&sum](const std::string& v) { sum += v.size(); }));
    const std::string a = "short a";
    const std::string b = "short b";
    bool flip = false;
    for (auto _ : state) {
        // flip is inverted before it is tested: the first pass sets a, the second b, so two equal
        // strings never follow each other.
        property.SetValue((flip = !flip) ? a : b);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_SetStringPropertyWith10Subscribers);

void BM_SubjectPublishTo10Subscribers(benchmark::State& state) {
    Subject<int> subject;
    CompositeDisposable subscriptions;
    long sum = 0;
    for (int i = 0; i < 10; ++i) subscriptions.Add(subject.Subscribe([&sum](int v) { sum += v; }));
    int value = 0;
    for (auto _ : state) subject.OnNext(++value);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_SubjectPublishTo10Subscribers);

}  // namespace

/*
 * Times one Process call through a pipeline of four processors, on a BigNumber and on a float. The
 * processors are added before the loop, and each pass hands in the same input, so the time is that
 * of running the chain and not of building it.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/reactive/Observable.h"
#include "toolkit/big_numbers/BigNumber.h"
#include "toolkit/pipelines/ProcessingPipeline.h"

namespace {

using Halvex::BigNumber;
using Halvex::ProcessingPipelines::ProcessingPipeline;
using Platform::Runtime::Unit;

// Processing a stat through the game's usual chain: an upgrade adding, a
// multiplier, a buff and the global feed at the largest int.
void BM_ProcessBigNumberThroughFourProcessors(benchmark::State& state) {
    ProcessingPipeline<BigNumber> income;
    // Empty gives no values, so nothing arrives through this argument while the loop runs.
    auto never = Platform::Reactive::Empty<Unit>();
    // The handles are held until the function ends, so the registrations last through the loop.
    // Taken in the order listed, 1234 becomes 1239, 1858.5, 3717 and about 4088.7.
    std::vector<Platform::Reactive::DisposablePtr> handles{
        income.AddProcessor([](BigNumber& v) { v += BigNumber(5); }, never, 0),
        income.AddProcessor([](BigNumber& v) { v *= BigNumber(1.5f); }, never, 100),
        income.AddProcessor([](BigNumber& v) { v *= BigNumber(2); }, never, 300),
        income.AddProcessor([](BigNumber& v) { v *= BigNumber(1.1f); }, never, 2147483647)};
    BigNumber input(1234.0f);
    for (auto _ : state) benchmark::DoNotOptimize(income.Process(input));
}
BENCHMARK(BM_ProcessBigNumberThroughFourProcessors);

void BM_ProcessFloatThroughFourProcessors(benchmark::State& state) {
    ProcessingPipeline<float> speed;
    auto never = Platform::Reactive::Empty<Unit>();
    // In the order listed, 3 becomes 3.5, 5.25, 10.5 and about 11.55.
    std::vector<Platform::Reactive::DisposablePtr> handles{
        speed.AddProcessor([](float& v) { v += 0.5f; }, never, 0),
        speed.AddProcessor([](float& v) { v *= 1.5f; }, never, 100),
        speed.AddProcessor([](float& v) { v *= 2.0f; }, never, 300),
        speed.AddProcessor([](float& v) { v *= 1.1f; }, never, 2147483647)};
    float input = 3.0f;
    for (auto _ : state) benchmark::DoNotOptimize(speed.Process(input));
}
BENCHMARK(BM_ProcessFloatThroughFourProcessors);

}  // namespace

/*
 * Times BigNumber addition, multiplication, comparison, accumulation and conversion to text. The
 * pairwise benchmarks build two operand vectors of equal length before the timed loop and walk
 * them in step, so building them costs no measured time. Results go to DoNotOptimize, since the
 * compiler could otherwise drop the work. Fixed seeds, a different one per vector, keep the
 * operands the same from run to run.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "toolkit/big_numbers/BigNumber.h"

namespace {

using Halvex::BigNumber;

// Operands spread over a few exponents, as counters of a running game are.
std::vector<BigNumber> Operands(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> coefficient(1.0f, 999.0f);
    std::vector<BigNumber> values;
    values.reserve(count);
    // The remainder gives exponents from 0 to 5, so a pair may share an exponent or differ by up
    // to five.
    for (size_t i = 0; i < count; ++i) values.emplace_back(coefficient(random), static_cast<int32_t>(random() % 6));
    return values;
}

constexpr size_t Count = 1024;

void BM_BigNumberAdd(benchmark::State& state) {
    const auto a = Operands(Count, 1);
    const auto b = Operands(Count, 2);
    for (auto _ : state) {
        for (size_t i = 0; i < Count; ++i) benchmark::DoNotOptimize(a[i] + b[i]);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Count));
}
BENCHMARK(BM_BigNumberAdd);

void BM_BigNumberMultiply(benchmark::State& state) {
    const auto a = Operands(Count, 3);
    const auto b = Operands(Count, 4);
    for (auto _ : state) {
        for (size_t i = 0; i < Count; ++i) benchmark::DoNotOptimize(a[i] * b[i]);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Count));
}
BENCHMARK(BM_BigNumberMultiply);

void BM_BigNumberCompare(benchmark::State& state) {
    const auto a = Operands(Count, 5);
    const auto b = Operands(Count, 6);
    for (auto _ : state) {
        for (size_t i = 0; i < Count; ++i) {
            benchmark::DoNotOptimize(a[i] < b[i]);
            benchmark::DoNotOptimize(a[i].CompareTo(b[i]));
        }
    }
    // Each pair is compared twice, so one iteration counts 2048 items.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Count * 2));
}
BENCHMARK(BM_BigNumberCompare);

// An income tick: a running total grows by a rate.
void BM_BigNumberAccumulate(benchmark::State& state) {
    const BigNumber rate(12.5f, 2);
    BigNumber total;
    for (auto _ : state) {
        // The total is carried from one iteration to the next, so the left operand changes during
        // the run.
        total += rate;
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_BigNumberAccumulate);

void BM_BigNumberToString(benchmark::State& state) {
    const auto a = Operands(Count, 7);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a[i].ToString());
        // Wraps from 1023 to 0; an iteration converts one number, not the whole vector.
        i = (i + 1) % Count;
    }
}
BENCHMARK(BM_BigNumberToString);

}  // namespace

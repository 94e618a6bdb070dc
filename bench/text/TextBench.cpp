/*
 * Times the text helpers one by one: formatting numbers, durations and composite texts, and
 * parsing a float. The formatting loops that append reuse one string, cleared on each pass, so
 * once it has grown the time goes to formatting rather than to allocation.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "platform/text/CompositeFormat.h"
#include "platform/text/DurationFormat.h"
#include "platform/text/NumberFormat.h"

namespace {

using namespace Platform::Text;

// The counters of the screens: an abbreviated amount every frame.
void BM_AppendFloatCustom(benchmark::State& state) {
    std::string out;
    float value = 12.345f;
    for (auto _ : state) {
        out.clear();
        AppendNumber(out, value, "0.#");
        benchmark::DoNotOptimize(out.data());
        // The drift varies the input: after 100 passes it has moved by about 0.1, enough to change
        // the decimal shown.
        value += 0.001f;
    }
}
BENCHMARK(BM_AppendFloatCustom);

void BM_AppendDoubleN0(benchmark::State& state) {
    std::string out;
    double value = -1234567.25;
    for (auto _ : state) {
        out.clear();
        AppendNumber(out, value, "N0");
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_AppendDoubleN0);

void BM_ShortestFloat(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ShortestText(0.56f));
}
BENCHMARK(BM_ShortestFloat);

void BM_CompositeTwoTexts(benchmark::State& state) {
    std::string out;
    const std::array<FormatArgument, 2> arguments = {std::string_view("12.3k"), std::string_view("100k")};
    for (auto _ : state) {
        out.clear();
        FormatTo(out, "{0}/{1}", arguments);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_CompositeTwoTexts);

void BM_Duration(benchmark::State& state) {
    std::string out;
    const Platform::Runtime::TimeSpan span(0, 59, 59);
    for (auto _ : state) {
        out.clear();
        AppendTimeSpan(out, span, "m\\m\\ s\\s");
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_Duration);

void BM_ParseFloat(benchmark::State& state) {
    // Covers outer spaces, a group separator and an exponent in one text, which stands for 123450.
    for (auto _ : state) benchmark::DoNotOptimize(ParseFloat(" 1,234.5e2 "));
}
BENCHMARK(BM_ParseFloat);

}  // namespace

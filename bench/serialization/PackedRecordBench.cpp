/*
 * Measures writing and reading a record tree in the packed format, with a plain copy of the same
 * bytes to compare against. The benchmarks share one save, built on first use. Those that read or
 * copy serialize it once before their loop, and throughput is worked out from the real serialized
 * size, not from the estimate that sized the tree.
 */
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/serialization/PackedSerialization.h"

namespace {

using namespace Platform::Serialization;

// A save-like record tree: a dictionary of item records, each with text,
// fixed-size members, a small list and a nested amount record.
struct Amount {
    float Coefficient = 0.0f;
    int32_t Exponent = 0;
    static constexpr auto PackedMembers() { return Members(&Amount::Coefficient, &Amount::Exponent); }
};

struct Item {
    std::optional<std::string> Id;
    int32_t Level = 0;
    float Progress = 0.0f;
    bool Unlocked = false;
    std::vector<int32_t> History;
    std::shared_ptr<Amount> Value;
    static constexpr auto PackedMembers() {
        // Reserved takes a place in the list with no field behind it: seven entries for six
        // fields.
        return Members(&Item::Id, &Item::Level, &Item::Progress, &Item::Unlocked, Reserved, &Item::History,
                       &Item::Value);
    }
};

struct Save {
    int32_t Version = 0;
    std::map<std::string, Item> Items;
    std::vector<std::string> Log;
    static constexpr auto PackedMembers() { return Members(&Save::Version, &Save::Items, &Save::Log); }
};

// Adds items until a running estimate reaches targetBytes. Each pass counts a flat 140 bytes for
// an item and its log line, without measuring them, so 1 << 20 gives 7490 items (7489 * 140 is
// still below 1048576). A target of 0 gives a save with a version and no items.
Save MakeSave(size_t targetBytes) {
    Save save;
    save.Version = 3;
    size_t approximate = 0;
    for (int i = 0; approximate < targetBytes; ++i) {
        Item item;
        item.Id = "item_" + std::to_string(i) + "_upgrade";
        item.Level = i % 50;
        item.Progress = static_cast<float>(i) * 0.25f;
        item.Unlocked = i % 3 == 0;
        item.History.assign(8, i);
        // The remainders vary the amounts: item 13 gets 1.5 + 6 = 7.5 and exponent 1.
        item.Value = std::make_shared<Amount>(Amount{1.5f + static_cast<float>(i % 7), i % 12});
        save.Items.emplace("key_" + std::to_string(i), std::move(item));
        save.Log.push_back("event " + std::to_string(i));
        approximate += 140;
    }
    return save;
}

const Save& OneMegabyteSave() {
    // Built on the first call and kept for the whole process. Callers ask for it before their
    // timed loop, so the build is not measured.
    static const Save save = MakeSave(1 << 20);
    return save;
}

void BM_PackedWriteTree(benchmark::State& state) {
    const Save& save = OneMegabyteSave();
    PackedWriter writer;
    for (auto _ : state) {
        // Without this the writer would go on from the previous pass, and Size() after the loop
        // would not be the size of one save.
        writer.Clear();
        WritePackedValue(writer, save);
        benchmark::DoNotOptimize(writer.Bytes().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * writer.Size()));
    state.counters["bytes"] = static_cast<double>(writer.Size());
}
BENCHMARK(BM_PackedWriteTree)->Unit(benchmark::kMicrosecond);

void BM_PackedReadTree(benchmark::State& state) {
    const std::vector<uint8_t> bytes = ToPackedBytes(OneMegabyteSave());
    for (auto _ : state) {
        // The tree is created and destroyed inside the loop, so its allocations and their release
        // are part of the time.
        Save save = FromPackedBytes<Save>(bytes);
        benchmark::DoNotOptimize(save.Items.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_PackedReadTree)->Unit(benchmark::kMicrosecond);

// Reading into the tree of the previous read, as a reload of the same save
// does: the map is rebuilt but nothing else of the tree is new.
void BM_PackedReadTreeIntoExisting(benchmark::State& state) {
    const std::vector<uint8_t> bytes = ToPackedBytes(OneMegabyteSave());
    Save save;
    for (auto _ : state) {
        // Only the first pass meets an empty save; later ones find the tree of the pass before.
        ReadPackedBytes(bytes, save);
        benchmark::DoNotOptimize(save.Items.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_PackedReadTreeIntoExisting)->Unit(benchmark::kMicrosecond);

// The floor: copying the same number of bytes into a buffer.
void BM_PlainCopySameBytes(benchmark::State& state) {
    const std::vector<uint8_t> bytes = ToPackedBytes(OneMegabyteSave());
    std::vector<uint8_t> buffer(bytes.size());
    for (auto _ : state) {
        std::memcpy(buffer.data(), bytes.data(), bytes.size());
        // Nothing reads buffer, so the clobber keeps the copy from being removed as dead.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_PlainCopySameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace

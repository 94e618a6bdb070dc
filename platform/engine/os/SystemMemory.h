#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace Platform::Engine {

class Engine;

// The engine's "System Used Memory" counter: the memory the process uses,
// in bytes. One per engine (SystemMemory::Of); its source can be replaced,
// so that tests and tools give their own figures.
class SystemMemory {
public:
    using Source = std::function<std::int64_t()>;

    static SystemMemory& Of(Engine& engine);

    // The resident memory of this process (0 where the system does not say).
    static std::int64_t ProcessResidentBytes();

    std::int64_t UsedBytes() const { return source ? source() : 0; }
    void SetSource(Source value) { source = std::move(value); }

private:
    Source source = &ProcessResidentBytes;
};

}  // namespace Platform::Engine

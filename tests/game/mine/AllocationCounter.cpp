#include "tests/game/mine/AllocationCounter.h"

#include <cstdlib>
#include <new>

// Every allocation of this test program goes through here, so a test can
// count those made inside a stretch of code. The address sanitizer keeps its
// own allocator, which must not be replaced: there nothing is counted.
namespace {
thread_local bool counting = false;
thread_local std::size_t allocations = 0;
}  // namespace

#if !defined(__SANITIZE_ADDRESS__)
void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace Halvex::Cragwight::Mine::Testing {

AllocationCounter::AllocationCounter() {
    allocations = 0;
    counting = true;
}

AllocationCounter::~AllocationCounter() {
    counting = false;
}

std::size_t AllocationCounter::Count() const {
    return allocations;
}

bool AllocationCounter::IsAvailable() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return true;
#endif
}

}  // namespace Halvex::Cragwight::Mine::Testing

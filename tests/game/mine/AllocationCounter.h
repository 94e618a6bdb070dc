#pragma once

#include <cstddef>

namespace Halvex::Cragwight::Mine::Testing {

// Counts the allocations made from its construction to its destruction (on
// this thread).
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::size_t Count() const;
    // False in the address-sanitizer build, which counts nothing.
    static bool IsAvailable();
};

}  // namespace Halvex::Cragwight::Mine::Testing

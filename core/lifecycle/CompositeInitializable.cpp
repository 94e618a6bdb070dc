/*
 * Runs a list of shared members in order and detects edits made during that run. Add, Clear and a
 * successful Remove raise a version counter, which Initialize compares with its starting value
 * after each member returns. Lookups compare pointers, not contents.
 */
#include "core/lifecycle/CompositeInitializable.h"

#include <algorithm>

#include "platform/runtime/Exceptions.h"

namespace Halvex {

void CompositeInitializable::Initialize() {
    const std::uint64_t startVersion = version;
    for (std::size_t i = 0; i < initializables.size(); ++i) {
        // Copied: the member may drop itself from the list while it runs.
        Member member = initializables[i];
        member->Initialize();
        // Even a change by the last member throws, and so does an Add undone by a Remove: version
        // goes from 3 to 5, not back.
        if (version != startVersion) {
            throw Platform::Runtime::InvalidOperationException(
                "Collection was modified; the members of a CompositeInitializable must not change during Initialize");
        }
    }
}

void CompositeInitializable::Add(Member initializable) {
    if (!initializable) throw Platform::Runtime::ArgumentNullException("initializable");
    initializables.push_back(std::move(initializable));
    ++version;
}

bool CompositeInitializable::Remove(const IInitializable* item) {
    auto found = std::find_if(initializables.begin(), initializables.end(),
                              [item](const Member& member) { return member.get() == item; });
    // A miss leaves version alone, so it does not end a running pass.
    if (found == initializables.end()) return false;
    initializables.erase(found);
    ++version;
    return true;
}

void CompositeInitializable::Clear() {
    initializables.clear();
    ++version;
}

bool CompositeInitializable::Contains(const IInitializable* item) const {
    return std::any_of(initializables.begin(), initializables.end(),
                       [item](const Member& member) { return member.get() == item; });
}

void CompositeInitializable::CopyTo(std::span<Member> array, std::size_t arrayIndex) const {
    // The first test keeps the unsigned subtraction from wrapping: with size 2 and index 3, 2 - 3
    // would give a huge room.
    if (arrayIndex > array.size() || array.size() - arrayIndex < initializables.size()) {
        throw Platform::Runtime::ArgumentException(
            "Destination array is not long enough to copy all the items in the collection");
    }
    std::copy(initializables.begin(), initializables.end(), array.begin() + static_cast<std::ptrdiff_t>(arrayIndex));
}

}  // namespace Halvex

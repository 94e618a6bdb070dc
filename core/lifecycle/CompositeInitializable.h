#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/lifecycle/IInitializable.h"

// Lifecycle:
// Lifecycle (`core/lifecycle/`, namespace `Halvex`): `IInitializable`,
// `IEarlyInitializable` (both virtual `Object`s), `CompositeInitializable`
// (members as `std::shared_ptr`; a change of members during its pass fails
// with `InvalidOperationException` when the running member returns).

namespace Halvex {

// Several initializables behind one, initialized in list order. The list may
// hold the same member more than once; it is then initialized once per entry.
class CompositeInitializable final : public IInitializable {
public:
    using Member = std::shared_ptr<IInitializable>;
    using const_iterator = std::vector<Member>::const_iterator;

    CompositeInitializable() = default;

    // Calls Initialize on every member in list order. A member's error ends
    // the pass and propagates; later members are not initialized. Adding or
    // removing members from inside the pass makes it fail with
    // InvalidOperationException once the running member returns.
    void Initialize() override;

    // Appends; ArgumentNullException for an absent member.
    void Add(Member initializable);
    // Removes the first occurrence; false when there was none.
    bool Remove(const IInitializable* item);
    bool Remove(const Member& item) { return Remove(item.get()); }
    void Clear();
    bool Contains(const IInitializable* item) const;
    bool Contains(const Member& item) const { return Contains(item.get()); }
    // Copies the members in order into `array` from `arrayIndex` on;
    // ArgumentException when they do not fit.
    void CopyTo(std::span<Member> array, std::size_t arrayIndex) const;

    std::size_t Count() const { return initializables.size(); }
    bool IsReadOnly() const { return false; }

    const_iterator begin() const { return initializables.begin(); }
    const_iterator end() const { return initializables.end(); }

private:
    std::vector<Member> initializables;
    // Changes with every modification, so a pass can tell that its list
    // changed under it.
    std::uint64_t version = 0;
};

}  // namespace Halvex

#pragma once

#include <cstddef>
#include <optional>

#include "game/defence/attacks/IAttackTarget.h"
#include "platform/collections/SlotOrderedSet.h"

namespace Halvex::Cragwight::Attacks {

class AttackTargetView;

// The one shared set of attack targets: the monster factory adds each
// spawned monster and removes it when it goes back to its pool; the base and
// the turrets shoot at its monsters. Slot-ordered, so the nearest-target
// search breaks ties the same way on every run.
class AttackTargetSet final : public Platform::Runtime::Object {
public:
    bool Add(const AttackTargetPtr& target) { return targets.Add(target); }
    bool Remove(const AttackTargetPtr& target) { return targets.Remove(target); }
    bool Contains(const AttackTargetPtr& target) const { return targets.Contains(target); }
    std::size_t Count() const { return targets.Count(); }
    auto begin() const { return targets.begin(); }
    auto end() const { return targets.end(); }

private:
    Platform::Collections::SlotOrderedSet<AttackTargetPtr> targets;
};

// The members of a shared set of one type (or all), in the set's order, live:
// what an owner hands its attack controller.
class AttackTargetView {
public:
    AttackTargetView() = default;
    AttackTargetView(std::shared_ptr<const AttackTargetSet> targets, std::optional<AttackTargetType> type)
        : targets(std::move(targets)), type(type) {}

    // Visits every member of the type, in order.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        if (!targets) return;
        for (const AttackTargetPtr& target : *targets) {
            if (!type || target->Type() == *type) visit(target);
        }
    }

private:
    std::shared_ptr<const AttackTargetSet> targets;
    std::optional<AttackTargetType> type;
};

}  // namespace Halvex::Cragwight::Attacks

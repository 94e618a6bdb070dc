#include "core/ticks/TickableSet.h"

#include <utility>

namespace Halvex::Ticks {

bool TickableSet::Add(std::shared_ptr<ITickable> tickable) {
    ITickable* raw = tickable.get();
    if (index.find(raw) != index.end()) return false;

    Slot slot{raw, nullptr, nullptr};
    if (findsPassInterfaces) {
        slot.PreTickable = dynamic_cast<IPreTickable*>(raw);
        slot.PostTickable = dynamic_cast<IPostTickable*>(raw);
        if (slot.PreTickable) ++preTickables;
        if (slot.PostTickable) ++postTickables;
    }

    std::size_t position;
    if (!freedSlots.empty()) {
        position = freedSlots.back();
        freedSlots.pop_back();
        slots[position] = slot;
        owners[position] = std::move(tickable);
    } else {
        position = slots.size();
        slots.push_back(slot);
        owners.push_back(std::move(tickable));
    }
    index.emplace(raw, position);
    return true;
}

bool TickableSet::Remove(const ITickable* tickable) {
    auto found = index.find(tickable);
    if (found == index.end()) return false;
    const std::size_t position = found->second;
    index.erase(found);

    if (slots[position].PreTickable) --preTickables;
    if (slots[position].PostTickable) --postTickables;
    slots[position] = Slot{};
    freedSlots.push_back(position);
    // Released last: the member's destructor may call back into its set.
    std::shared_ptr<ITickable> released = std::move(owners[position]);
    owners[position] = nullptr;
    return true;
}

void TickableSet::Clear() {
    std::vector<std::shared_ptr<ITickable>> released = std::move(owners);
    owners.clear();
    slots.clear();
    freedSlots.clear();
    index.clear();
    preTickables = 0;
    postTickables = 0;
}

}  // namespace Halvex::Ticks

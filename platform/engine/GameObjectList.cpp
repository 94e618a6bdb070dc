/*
 * Stores an ordered list in a vector where a removed entry may stay as a null slot until a read
 * needs exact positions. PushBack, Move and Close keep each object's listSlot equal to its place
 * in the vector. At, IndexOf, Move and begin call Close first, so a position is then a plain
 * offset from the first used slot.
 */
#include "platform/engine/GameObjectList.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/engine/GameObject.h"

namespace Platform::Engine {

GameObjectList::~GameObjectList() = default;

GameObject& GameObjectList::At(std::size_t index) const {
    if (index >= count)
        throw std::out_of_range("GameObjectList::At: index " + std::to_string(index) + " of " + std::to_string(count));
    Close();
    return *slots[first + index];
}

std::size_t GameObjectList::IndexOf(const GameObject& object) const {
    Close();
    return object.listSlot - first;
}

void GameObjectList::PushBack(std::unique_ptr<GameObject> object) {
    // The empty slots at the front are given back once they are half the
    // storage, so a list that is emptied from the front and refilled stays
    // small.
    if (first > 0 && first * 2 >= slots.size()) {
        slots.erase(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(first));
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            // Holes in the middle survive the erase, hence the null test.
            if (slots[slot]) slots[slot]->listSlot = slot;
        }
        first = 0;
    }
    object->listSlot = slots.size();
    slots.push_back(std::move(object));
    ++count;
}

std::unique_ptr<GameObject> GameObjectList::Remove(GameObject& object) {
    const std::size_t slot = object.listSlot;
    // The slot number may refer to another list, so the pointer must match too.
    if (slot < first || slot >= slots.size() || slots[slot].get() != &object) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(slots[slot]);
    --count;
    if (count == 0) {
        slots.clear();
        first = holes = 0;
    } else if (slot == first) {
        // An object remains because the count is not 0, so the scan ends: with A, null, null, B
        // and two holes, removing A moves first to 3 and holes to 0.
        for (++first; !slots[first]; ++first) --holes;
    } else if (slot + 1 == slots.size()) {
        for (slots.pop_back(); !slots.back(); slots.pop_back()) --holes;
    } else {
        ++holes;
    }
    return owned;
}

void GameObjectList::Move(std::size_t from, std::size_t to) {
    Close();
    const auto at = [this](std::size_t index) { return slots.begin() + static_cast<std::ptrdiff_t>(first + index); };
    if (from < to) {
        // Moving 0 to 2 turns A B C D into B C A D.
        std::rotate(at(from), at(from + 1), at(to + 1));
    } else if (to < from) {
        std::rotate(at(to), at(from), at(from + 1));
    }
    for (std::size_t index = std::min(from, to); index <= std::max(from, to); ++index) {
        slots[first + index]->listSlot = first + index;
    }
}

// A range-for asks for begin before end, so the end it gets already reflects the closing.
GameObjectList::Slots::const_iterator GameObjectList::begin() const {
    Close();
    return slots.begin() + static_cast<std::ptrdiff_t>(first);
}

void GameObjectList::Close() const {
    if (holes == 0) return;
    std::size_t kept = 0;
    for (std::size_t slot = first; slot < slots.size(); ++slot) {
        if (!slots[slot]) continue;
        slots[slot]->listSlot = kept;
        if (kept != slot) slots[kept] = std::move(slots[slot]);
        ++kept;
    }
    slots.resize(kept);
    first = holes = 0;
}

}  // namespace Platform::Engine

#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Platform::Engine {

class GameObject;

// The children of an object, or the engine's roots: owned, in order. Removing
// an object leaves an empty slot rather than moving every later object; the
// slots at either end are dropped at once, the others are closed in one pass
// when the list is next read by index or walked. Every read sees the list as
// if each removal had closed its gap, so order and indices are unchanged,
// while removing many objects in a row costs linear time instead of
// quadratic. Each object knows its slot, so finding it costs nothing.
class GameObjectList {
public:
    using Slots = std::vector<std::unique_ptr<GameObject>>;

    GameObjectList() = default;
    ~GameObjectList();
    GameObjectList(const GameObjectList&) = delete;
    GameObjectList& operator=(const GameObjectList&) = delete;

    bool Empty() const { return count == 0; }
    std::size_t Size() const { return count; }
    // Throws std::out_of_range past the end.
    GameObject& At(std::size_t index) const;
    std::size_t IndexOf(const GameObject& object) const;

    void PushBack(std::unique_ptr<GameObject> object);
    // Null when the object is not in this list.
    std::unique_ptr<GameObject> Remove(GameObject& object);
    // Moves the object at `from` to `to`, keeping the others' order.
    void Move(std::size_t from, std::size_t to);

    Slots::const_iterator begin() const;
    Slots::const_iterator end() const { return slots.end(); }

private:
    void Close() const;

    // Before `first` every slot is empty; from it on `holes` of them are.
    mutable Slots slots;
    mutable std::size_t first = 0;
    mutable std::size_t holes = 0;
    std::size_t count = 0;
};

}  // namespace Platform::Engine

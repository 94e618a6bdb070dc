#pragma once

#include <cstddef>

namespace Platform::Engine {
class GameObject;
}

namespace Halvex::ReactiveAssets {

// The position of an object among the children of its parent (or among the
// roots), which decides drawing order: later is on top.
class SiblingOrder final {
public:
    SiblingOrder() = delete;

    // Moves the object to `index` (past the end: last). The object stays
    // under its parent with its local values; no lifecycle hook runs.
    static void SetSiblingIndex(Platform::Engine::GameObject& object, std::size_t index);
    static void SetAsLastSibling(Platform::Engine::GameObject& object);
    static std::size_t GetSiblingIndex(const Platform::Engine::GameObject& object);
};

}  // namespace Halvex::ReactiveAssets

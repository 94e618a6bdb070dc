#pragma once

#include <vector>

namespace Platform::Engine {

class Collider;
class Engine;

// The colliders that queries consider, in the order they were enabled: each
// enters on OnEnable and leaves on OnDisable (which destruction also runs).
// One per engine, as an attachment.
class ColliderRegistry {
public:
    static ColliderRegistry& Of(Engine& engine);

    const std::vector<Collider*>& Live() const { return live; }
    void Add(Collider& collider) { live.push_back(&collider); }
    void Remove(const Collider& collider);

private:
    std::vector<Collider*> live;
};

}  // namespace Platform::Engine

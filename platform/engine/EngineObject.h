#pragma once

#include <memory>

#include "platform/runtime/Object.h"

namespace Platform::Engine {

// The base of everything the engine creates and destroys (game objects and
// components). Destruction is observable through handles: each object keeps
// an anchor that expires when the engine destroys it, so a Handle reads as
// absent from then on, even though raw pointers would dangle.
class EngineObject : public virtual Runtime::Object {
public:
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    // The anchor handles watch; expired once the object is destroyed.
    std::weak_ptr<const void> Anchor() const { return anchor; }

protected:
    EngineObject() : anchor(std::make_shared<char>(0)) {}

private:
    friend class Engine;
    friend class GameObject;
    void ExpireAnchor() { anchor.reset(); }

    std::shared_ptr<const void> anchor;
};

}  // namespace Platform::Engine

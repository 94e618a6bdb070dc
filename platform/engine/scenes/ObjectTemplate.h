#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/engine/StartsActive.h"
#include "platform/runtime/Object.h"

namespace Platform::Engine {

class GameObject;

// A registered builder of an object tree: what an authored template object
// is here. Instantiating it (SceneSystem::Instantiate) creates an object
// named after the template, lets the builder add components and children
// and wire their fields while the new object is still inactive, and then
// gives it the template's own active state, so every component wakes with
// its fields already set.
class ObjectTemplate : public virtual Runtime::Object {
public:
    using Builder = std::function<void(GameObject& root)>;

    ObjectTemplate(std::string name, Builder builder, StartsActive active = StartsActive::Yes)
        : name(std::move(name)), builder(std::move(builder)), active(active == StartsActive::Yes) {}

    const std::string& Name() const { return name; }
    // Whether instances start active, as the template object was authored.
    bool Active() const { return active; }
    const Builder& Build() const { return builder; }

private:
    std::string name;
    Builder builder;
    bool active;
};

}  // namespace Platform::Engine

/*
 * Keeps the listed scene components in a shared composite between enable and disable. Both steps
 * ask the asset for its composite at that moment, then walk the list and turn each live entry into
 * its ITickable pointer, the identity the composite knows it by. Reset and OnValidate serve the
 * editor: one fills the list, the other reports entries that enabling would reject.
 */
#include "core/ticks/AddComponentsToCompositeTickable.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TypeName.h"

namespace Halvex::Ticks {

void AddComponentsToCompositeTickable::OnEnable() {
    std::shared_ptr<CompositeTickable> composite = CurrentComposite();
    // A wrong entry stops the loop midway: with A, B, C where B is no ITickable, A has joined and
    // C has not.
    for (const auto& entry : components) {
        if (Platform::Engine::Component* component = entry.Get()) {
            composite->Add(CompositeTickable::NonOwning(AsTickable(*component)));
        }
    }
}

void AddComponentsToCompositeTickable::OnDisable() {
    std::shared_ptr<CompositeTickable> composite = CurrentComposite();
    for (const auto& entry : components) {
        if (Platform::Engine::Component* component = entry.Get()) composite->Remove(&AsTickable(*component));
    }
}

void AddComponentsToCompositeTickable::Reset() {
    components.clear();
    for (ITickable* tickable : GetGameObject().GetComponents<ITickable>()) {
        // The cast crosses from the interface to Component, the type the handles hold.
        components.emplace_back(dynamic_cast<Platform::Engine::Component*>(tickable));
    }
}

void AddComponentsToCompositeTickable::OnValidate() const {
    for (const auto& entry : components) {
        Platform::Engine::Component* component = entry.Get();
        // A null component is an empty or destroyed entry, which enabling skips, so it is not
        // reported.
        if (component != nullptr && dynamic_cast<ITickable*>(component) == nullptr) {
            GetEngine().Log().Error(
                Platform::Runtime::ShortNameOf(typeid(*component)) + " does not implement ITickable", this);
        }
    }
}

std::shared_ptr<CompositeTickable> AddComponentsToCompositeTickable::CurrentComposite() const {
    if (!tickables)
        throw Platform::Runtime::NullReferenceException("AddComponentsToCompositeTickable has no tickables asset");
    std::shared_ptr<CompositeTickable> composite = tickables->Value();
    if (!composite) {
        throw Platform::Runtime::NullReferenceException("The tickables asset '" + tickables->Name() +
                                                        "' holds no CompositeTickable");
    }
    return composite;
}

ITickable& AddComponentsToCompositeTickable::AsTickable(Platform::Engine::Component& component) {
    // The pointer form yields null on a mismatch, where the reference form would throw
    // std::bad_cast instead of the platform's exception.
    auto* tickable = dynamic_cast<ITickable*>(&component);
    if (tickable == nullptr) {
        throw Platform::Runtime::InvalidCastException("Unable to cast object of type '" +
                                                      Platform::Runtime::FullNameOf(typeid(component)) + "' to type '" +
                                                      Platform::Runtime::FullName<ITickable>() + "'.");
    }
    return *tickable;
}

}  // namespace Halvex::Ticks

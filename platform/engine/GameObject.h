#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/EngineObject.h"
#include "platform/engine/GameObjectList.h"
#include "platform/engine/IncludeInactive.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

namespace Platform::Engine {

class Engine;
class RoutineRunner;

// A named node of the scene tree. It owns its components and its children;
// roots belong to the engine. It is active in the hierarchy when it and every
// parent are active; only then do its components run and its routines step.
// Create objects with Engine::CreateGameObject or CreateChild, remove them
// with Engine::Destroy (at the end of the frame) or DestroyImmediate.
class GameObject final : public EngineObject {
public:
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    Engine& GetEngine() const { return engine; }

    GameObject* Parent() const { return parent; }
    std::size_t ChildCount() const { return children.Size(); }
    GameObject& Child(std::size_t index) const { return children.At(index); }
    // Moves the object under another parent (null: make it a root) as its last
    // child. Throws InvalidOperationException when the new parent is the
    // object itself or one of its descendants.
    void SetParent(GameObject* newParent);
    GameObject& CreateChild(std::string childName);

    // Place among the siblings (the parent's children, or the engine's roots);
    // drawing and layout follow this order. An index past the end means last.
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    // Activating runs Awake (first time) and OnEnable of the enabled
    // components of every object that becomes active in the hierarchy, parent
    // before children; deactivating runs OnDisable and stops their routines.
    void SetActive(bool value);

    template <class T, class... Args>
    requires std::derived_from<T, Component> T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    std::size_t ComponentCount() const { return components.size(); }
    Component& ComponentAt(std::size_t index) const { return *components.at(index); }

    // The first component that is a T (a class or an interface), in the order
    // they were added.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }
    // Depth first, this object first, children in order. Objects inactive in
    // the hierarchy are skipped unless IncludeInactive::Yes.
    template <class T>
    T* GetComponentInChildren(IncludeInactive includeInactive = IncludeInactive::No) const {
        if (includeInactive == IncludeInactive::No && !activeInHierarchy) return nullptr;
        if (auto* match = GetComponent<T>()) return match;
        for (const auto& child : children) {
            if (auto* match = child->GetComponentInChildren<T>(includeInactive)) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(IncludeInactive includeInactive = IncludeInactive::No) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(IncludeInactive includeInactive = IncludeInactive::No) const {
        for (const GameObject* object = this; object != nullptr; object = object->parent) {
            if (includeInactive == IncludeInactive::No && !object->activeInHierarchy) continue;
            if (auto* match = object->GetComponent<T>()) return match;
        }
        return nullptr;
    }

private:
    friend class Engine;
    friend class Component;
    friend class GameObjectList;
    friend class RoutineRunner;

    GameObject(Engine& engine, std::string name, GameObject* parent);

    void Attach(std::unique_ptr<Component> component);
    void PropagateActive(bool active);
    void StopRoutines(const Component* owner);  // null: every routine
    void ForgetRoutine(const RoutineRunner* runner);
    std::unique_ptr<GameObject> DetachChild(GameObject& child);
    GameObjectList& Siblings() const;

    template <class T>
    void AppendComponents(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& found, IncludeInactive includeInactive) const {
        if (includeInactive == IncludeInactive::No && !activeInHierarchy) return;
        AppendComponents(found);
        for (const auto& child : children) child->CollectInChildren(found, includeInactive);
    }

    Engine& engine;
    std::string name;
    GameObject* parent = nullptr;
    GameObjectList children;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::shared_ptr<RoutineRunner>> routines;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroying = false;
    std::size_t listSlot = 0;  // in the parent's children or the engine's roots
};

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(IncludeInactive includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(IncludeInactive includeInactive) const {
    return owner->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(IncludeInactive includeInactive) const {
    return owner->GetComponentInParent<T>(includeInactive);
}

}  // namespace Platform::Engine

/*
 * Maintains the scene tree: which object owns which, which ones count as active, and what a change
 * of either does to components and routines. SetActive and SetParent work out the new state and
 * hand it to PropagateActive, which carries it down the tree; Attach brings a late component up to
 * the state its object already has. Hooks run in the middle of these steps and may change the same
 * objects, so flags are read again after them.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/RoutineRunner.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Engine {

GameObject::GameObject(Engine& engine, std::string name, GameObject* parent)
    : engine(engine), name(std::move(name)), parent(parent) {
    activeInHierarchy = parent == nullptr || parent->activeInHierarchy;
}

GameObject::~GameObject() {
    // Routines are stopped when the object leaves the active hierarchy, so
    // none should be left; any that are must not call back into this object.
    for (auto& runner : routines) runner->Unschedule();
}

GameObject& GameObject::CreateChild(std::string childName) {
    return engine.CreateGameObject(std::move(childName), this);
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    // Under an inactive parent, switching on only records the flag; the object becomes active when
    // the parent's own pass reaches it.
    PropagateActive(value && (parent == nullptr || parent->activeInHierarchy));
}

void GameObject::PropagateActive(bool active) {
    if (activeInHierarchy == active) return;
    activeInHierarchy = active;
    if (!active) StopRoutines(nullptr);
    // By index: hooks may add components or children. A hook that flips the
    // object back ends this pass; its own pass has taken over.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (active) {
            engine.Awaken(component);
            // Both flags are read after Awaken, as a hook may have deactivated the object or
            // disabled the component.
            if (activeInHierarchy && component.enabled) engine.Enliven(component);
        } else {
            engine.Quiesce(component);
        }
        if (activeInHierarchy != active) return;
    }
    for (std::size_t i = 0; i < children.Size(); ++i) {
        GameObject& child = children.At(i);
        // A child switched off by its own flag is already inactive, and its subtree with it, so
        // the pass need not enter it.
        if (child.activeSelf && !child.destroying) child.PropagateActive(active);
        if (activeInHierarchy != active) return;
    }
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parent) return;
    // Checked before anything is detached, so a refused move leaves the tree as it was.
    for (GameObject* ancestor = newParent; ancestor != nullptr; ancestor = ancestor->parent) {
        if (ancestor == this)
            throw Runtime::InvalidOperationException("An object cannot become a child of itself or of its descendants");
    }
    // Holds the ownership while the object is between two lists.
    std::unique_ptr<GameObject> self = parent != nullptr ? parent->DetachChild(*this) : engine.roots.Remove(*this);
    parent = newParent;
    if (newParent != nullptr) {
        newParent->children.PushBack(std::move(self));
    } else {
        engine.roots.PushBack(std::move(self));
    }
    PropagateActive(activeSelf && (parent == nullptr || parent->activeInHierarchy));
}

GameObjectList& GameObject::Siblings() const {
    return parent != nullptr ? parent->children : engine.roots;
}

std::size_t GameObject::SiblingIndex() const {
    return Siblings().IndexOf(*this);
}

void GameObject::SetSiblingIndex(std::size_t index) {
    GameObjectList& siblings = Siblings();
    const std::size_t from = SiblingIndex();
    // The object is itself among the siblings, so the size is at least 1 and the subtraction
    // cannot wrap: index 9 among four siblings becomes 3.
    const std::size_t to = std::min(index, siblings.Size() - 1);
    if (from == to) return;
    siblings.Move(from, to);
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(Siblings().Size() - 1);
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
    return children.Remove(child);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    Component& attached = *component;
    components.push_back(std::move(component));
    if (!activeInHierarchy || destroying) return;
    engine.Awaken(attached);
    if (activeInHierarchy && attached.enabled) engine.Enliven(attached);
}

void GameObject::StopRoutines(const Component* owner) {
    // Backwards by index: stopping a routine removes it from the list.
    for (std::size_t i = routines.size(); i-- > 0;) {
        // One Stop may lead to several routines leaving the list, so the index can lie past the
        // shrunken end.
        if (i >= routines.size()) continue;
        // The copy keeps the runner alive through Stop even when its list entry is erased.
        std::shared_ptr<RoutineRunner> runner = routines[i];
        if (owner == nullptr || runner->Owner() == owner) runner->Stop();
    }
}

void GameObject::ForgetRoutine(const RoutineRunner* runner) {
    auto found =
        std::find_if(routines.begin(), routines.end(), [&](const auto& owned) { return owned.get() == runner; });
    if (found != routines.end()) routines.erase(found);
}

// --- Component ---

Engine& Component::GetEngine() const {
    return owner->GetEngine();
}

const std::string& Component::Name() const {
    return owner->Name();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Before Attach sets the owner, only the flag is kept, and Attach reads it later.
    if (destroyed || owner == nullptr) return;
    if (value) {
        // A component not yet awoken is left alone here; the pass that awakens it also enlivens it
        // if it is enabled by then.
        if (owner->activeInHierarchy && awoken) owner->engine.Enliven(*this);
    } else {
        owner->engine.Quiesce(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return RoutineRunner::Start(owner->engine, *owner, this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) {
    routine.Stop();
}

void Component::StopAllRoutines() {
    owner->StopRoutines(this);
}

}  // namespace Platform::Engine

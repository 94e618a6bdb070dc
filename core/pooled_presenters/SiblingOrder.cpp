#include "core/pooled_presenters/SiblingOrder.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace Halvex::ReactiveAssets {

namespace {
using Platform::Engine::GameObject;

std::vector<GameObject*> SiblingsOf(const GameObject& object) {
    if (GameObject* parent = object.Parent()) {
        std::vector<GameObject*> children;
        children.reserve(parent->ChildCount());
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) children.push_back(&parent->Child(i));
        return children;
    }
    return object.GetEngine().RootObjects();
}
}  // namespace

std::size_t SiblingOrder::GetSiblingIndex(const GameObject& object) {
    const std::vector<GameObject*> siblings = SiblingsOf(object);
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i] == &object) return i;
    }
    return 0;
}

void SiblingOrder::SetAsLastSibling(GameObject& object) {
    SetSiblingIndex(object, static_cast<std::size_t>(-1));
}

void SiblingOrder::SetSiblingIndex(GameObject& object, std::size_t index) {
    // The engine appends an object that changes parent, so the order is
    // rebuilt by moving, through a holder of the same activity, first the
    // object and then every sibling that belongs after it. A change of
    // parent that keeps the activity runs no hook.
    std::vector<GameObject*> siblings = SiblingsOf(object);
    std::vector<GameObject*> after;
    std::size_t position = 0;
    for (GameObject* sibling : siblings) {
        if (sibling == &object) continue;
        if (position++ >= index) after.push_back(sibling);
    }
    if (after.empty() && !siblings.empty() && siblings.back() == &object) return;

    GameObject* parent = object.Parent();
    Platform::Engine::Engine& engine = object.GetEngine();
    GameObject& holder = engine.CreateGameObject("SiblingOrder");
    if (parent != nullptr && !parent->ActiveInHierarchy()) holder.SetActive(false);
    const auto moveToEnd = [&](GameObject& moved) {
        moved.SetParent(&holder);
        moved.SetParent(parent);
    };
    moveToEnd(object);
    for (GameObject* sibling : after) moveToEnd(*sibling);
    engine.DestroyImmediate(holder);
}

}  // namespace Halvex::ReactiveAssets

/*
 * Keeps idle scene objects in a stack per key and hands them out again before building new ones. A
 * return pushes the object and parks it under a holder for its key, creating the holder and the
 * shared root on demand; a take pops the stack or instantiates the template. Stacks, holders and
 * root are tracked by handles, which read as absent once their object is destroyed, so each path
 * tests a handle before using it.
 */
#include "core/pooled_presenters/PooledReactiveAssetReferenceComponentsManager.h"

#include <algorithm>

#include "core/pooled_presenters/PresenterTemplate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scenes/SceneSystem.h"

namespace Halvex::ReactiveAssets {

namespace {
using Platform::Engine::GameObject;
using Platform::Engine::Transform;

Transform& CreateHolder(Platform::Engine::Engine& engine, std::string name, Transform* parent) {
    GameObject& object = engine.CreateGameObject(std::move(name), parent ? &parent->GetGameObject() : nullptr);
    return object.AddComponent<Transform>();
}

// Moves an object under a new parent, keeping its world pose or its local
// values; an object without a transform just changes parent.
void MoveUnder(GameObject& object, Transform& parent, Platform::Engine::WorldPositionStays worldPositionStays) {
    if (auto* transform = object.GetComponent<Transform>()) {
        transform->SetParent(&parent, worldPositionStays);
    } else {
        object.SetParent(&parent.GetGameObject());
    }
}
}  // namespace

const std::string& PresenterTemplate::Name() const {
    if (!objectTemplate) throw Platform::Runtime::NullReferenceException("The presenter template is not set");
    return objectTemplate->Name();
}

PooledReactiveAssetReferenceComponentsManager::Stack& PooledReactiveAssetReferenceComponentsManager::StackOf(
    const std::string& key) {
    // A key seen for the first time gets an empty stack here. Destroyed instances are dropped
    // before the stack is handed out, which lets a caller dereference its last entry without a
    // further test.
    Stack& stack = pooledObjects[key];
    std::erase_if(stack, [](const auto& idle) { return !idle; });
    return stack;
}

std::int32_t PooledReactiveAssetReferenceComponentsManager::GetPoolSize(const std::string& key) {
    // Looks the key up without inserting it and counts live handles only, so a query changes
    // nothing: three entries of which one is destroyed give 2.
    auto found = pooledObjects.find(key);
    if (found == pooledObjects.end()) return 0;
    return static_cast<std::int32_t>(
        std::count_if(found->second.begin(), found->second.end(), [](const auto& idle) { return bool(idle); }));
}

GameObject& PooledReactiveAssetReferenceComponentsManager::GetObjectFromPool(
    const std::string& key, const Platform::Engine::ObjectTemplate& objectTemplate, Transform& parent) {
    Stack& stack = StackOf(key);
    if (!stack.empty()) {
        // Last in, first out: after A and then B are returned, B is taken first. The reference is
        // bound before the pop, because the pop removes the handle but not the object. The
        // template plays no part when an idle instance exists.
        GameObject& idle = *stack.back();
        stack.pop_back();
        MoveUnder(idle, parent, Platform::Engine::WorldPositionStays::No);
        return idle;
    }
    return Platform::Engine::SceneSystem::Of(parent.GetEngine()).Instantiate(objectTemplate, &parent.GetGameObject());
}

Transform& PooledReactiveAssetReferenceComponentsManager::RequireHolder(const std::string& key,
                                                                        Platform::Engine::Engine& engine) {
    auto found = parents.find(key);
    // A known key is not enough, since its holder may have been destroyed meanwhile; a new one is
    // then made and replaces the dead handle in the map.
    if (found != parents.end() && found->second) return *found->second;
    if (!allParent) {
        Transform& created = CreateHolder(engine, AllParentName, nullptr);
        Platform::Engine::SceneSystem::Of(engine).DontDestroyOnLoad(created.GetGameObject());
        allParent = created;
    }
    Transform& holder = CreateHolder(engine, key, allParent.Get());
    parents[key] = holder;
    return holder;
}

void PooledReactiveAssetReferenceComponentsManager::ReturnObjectToPool(const std::string& key, GameObject& target) {
    StackOf(key).push_back(target);
    MoveUnder(target, RequireHolder(key, target.GetEngine()), Platform::Engine::WorldPositionStays::Yes);
}

Transform* PooledReactiveAssetReferenceComponentsManager::HolderOf(const std::string& key) const {
    auto found = parents.find(key);
    return found == parents.end() ? nullptr : found->second.Get();
}

void PooledReactiveAssetReferenceComponentsManager::Dispose() {
    // Without a live root, as when nothing was ever returned, there is nothing to destroy.
    if (Transform* holder = allParent.Get()) holder->GetEngine().Destroy(holder->GetGameObject());
}

}  // namespace Halvex::ReactiveAssets

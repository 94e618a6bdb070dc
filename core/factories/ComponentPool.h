#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/scenes/ObjectTemplate.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/engine/ui/Transform.h"
#include "platform/engine/ui/Vector3.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

// Component pools:
// `ComponentPool<T>(template, defaultSize, despawnMovePosition)` works on
// registered `ObjectTemplate`s whose root has a T; the holder "<name> Pool" is
// moved to the persistent scene. Idle instances are kept as handles, so one
// destroyed by someone else drops out. A `Return` of an instance already idle
// is ignored. `InitializePool(frames)` is a task: nothing to make completes at
// once (also for size 0, where the plain division would be by zero); frames of
// 0 or less make everything in one batch; the pool must outlive it, and a
// prewarm whose pool is gone ends quietly.

namespace Halvex::Factories {

// A stack pool of instances of one template whose root has a T: idle
// instances wait under a holder object ("<template name> Pool") that survives
// scene loads, the most recently returned on top.
//
// Create gives the top idle instance as it is (still inactive, or where it
// was parked: activating and placing it is the caller's), or a new one.
// Return parks an instance at the despawn position, active, when the pool has
// one, else deactivates it, and keeps it for the next Create. An instance
// already idle in the pool is not taken twice, so two users never share one.
//
// Instances destroyed by someone else drop out of the pool. The pool must
// outlive a prewarm it started; a prewarm whose pool is gone ends quietly.
template <class T>
requires std::derived_from<T, Platform::Engine::Component>
class ComponentPool {
public:
    ComponentPool(std::shared_ptr<const Platform::Engine::ObjectTemplate> objectTemplate, int defaultSize,
                  std::optional<Platform::Engine::Vector3> despawnMovePosition = std::nullopt)
        : objectTemplate(std::move(objectTemplate)),
          despawnMovePosition(despawnMovePosition),
          defaultSize(defaultSize),
          alive(std::make_shared<bool>(true)) {
        if (!this->objectTemplate) throw Platform::Runtime::ArgumentNullException("A component pool needs a template");
        Platform::Engine::Engine& engine = Platform::Engine::Engine::RequireCurrent();
        Platform::Engine::GameObject& holder = engine.CreateGameObject(this->objectTemplate->Name() + " Pool");
        Platform::Engine::SceneSystem::Of(engine).DontDestroyOnLoad(holder);
        poolParent = &TransformOf(holder);
    }
    ~ComponentPool() { *alive = false; }
    ComponentPool(const ComponentPool&) = delete;
    ComponentPool& operator=(const ComponentPool&) = delete;

    // The top idle instance, unchanged, or a new one under the holder.
    T& Create() {
        while (!pool.empty()) {
            Platform::Engine::Handle<T> top = pool.back();
            pool.pop_back();
            if (T* instance = top.Get()) return *instance;
        }
        return Instantiate();
    }

    void Return(T& result) {
        Platform::Engine::Handle<T> handle(result);
        if (std::find(pool.begin(), pool.end(), handle) != pool.end()) return;
        if (despawnMovePosition) {
            TransformOf(result.GetGameObject()).SetPosition(*despawnMovePosition);
        } else {
            result.GetGameObject().SetActive(false);
        }
        pool.push_back(std::move(handle));
    }

    bool HasPooledInstances() const {
        while (!pool.empty() && !pool.back()) pool.pop_back();
        return !pool.empty();
    }

    // Builds the idle stack up to defaultSize over about `frames` frames: a
    // batch now, then one per frame (update phase) until the stack is full;
    // the task completes one frame after the last batch, or at once when
    // there is nothing to make. Instances taken meanwhile are made up for by
    // further batches. With frames of 0 or less everything is made in one
    // batch.
    Platform::Tasks::Task<void> InitializePool(int frames) {
        if (defaultSize <= 0) co_return;
        if (frames > defaultSize) frames = defaultSize;
        const int perFrame = frames > 0 ? defaultSize / frames : defaultSize;
        const std::shared_ptr<bool> poolAlive = alive;
        while (PooledCount() < static_cast<std::size_t>(defaultSize)) {
            const int missing = defaultSize - static_cast<int>(PooledCount());
            for (int made = 0, batch = std::min(perFrame, missing); made < batch; ++made) Return(Instantiate());
            co_await Platform::Tasks::NextFrame(Platform::Engine::FramePhase::Update);
            if (!*poolAlive) co_return;
        }
    }

    int InstantiatedCount() const { return instantiatedCount; }
    void SetInstantiatedCount(int value) { instantiatedCount = value; }

    const std::shared_ptr<const Platform::Engine::ObjectTemplate>& Template() const { return objectTemplate; }
    // The holder's transform; null once someone destroyed the holder.
    Platform::Engine::Transform* PoolParent() const { return poolParent.Get(); }
    const std::optional<Platform::Engine::Vector3>& DespawnMovePosition() const { return despawnMovePosition; }
    int DefaultSize() const { return defaultSize; }
    // Idle instances, those destroyed meanwhile left out.
    std::size_t PooledCount() const {
        pool.erase(std::remove_if(pool.begin(), pool.end(), [](const auto& handle) { return !handle; }), pool.end());
        return pool.size();
    }

private:
    static Platform::Engine::Transform& TransformOf(Platform::Engine::GameObject& object) {
        if (auto* transform = object.GetComponent<Platform::Engine::Transform>()) return *transform;
        return object.AddComponent<Platform::Engine::Transform>();
    }

    T& Instantiate() {
        Platform::Engine::Transform* parent = poolParent.Get();
        if (parent == nullptr)
            throw Platform::Runtime::InvalidOperationException("The holder of the pool of '" + objectTemplate->Name() +
                                                               "' has been destroyed");
        T& instance = Platform::Engine::SceneSystem::Of(parent->GetEngine())
                          .InstantiateComponent<T>(*objectTemplate, &parent->GetGameObject());
        ++instantiatedCount;
        return instance;
    }

    std::shared_ptr<const Platform::Engine::ObjectTemplate> objectTemplate;
    mutable std::vector<Platform::Engine::Handle<T>> pool;
    Platform::Engine::Handle<Platform::Engine::Transform> poolParent;
    std::optional<Platform::Engine::Vector3> despawnMovePosition;
    int defaultSize;
    int instantiatedCount = 0;
    std::shared_ptr<bool> alive;
};

}  // namespace Halvex::Factories

#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/pooled_presenters/IPooledReactiveAssetReferenceComponentsManager.h"
#include "core/reactive_assets/ReactiveAsset.h"
#include "platform/engine/Handle.h"
#include "platform/runtime/IDisposable.h"

namespace Halvex::ReactiveAssets {

// The pool service of one start-up run. Idle instances of a key stack up
// under a holder named after the key, itself under one object named
// "PooledAssetReferenceComponents" that survives scene loads. Disposing
// destroys that object with every holder and idle instance.
//
// An idle instance destroyed by someone else drops out of its stack.
class PooledReactiveAssetReferenceComponentsManager final : public IPooledReactiveAssetReferenceComponentsManager,
                                                            public virtual Platform::Runtime::IDisposable {
public:
    static constexpr const char* AllParentName = "PooledAssetReferenceComponents";

    PooledReactiveAssetReferenceComponentsManager() = default;
    PooledReactiveAssetReferenceComponentsManager(const PooledReactiveAssetReferenceComponentsManager&) = delete;
    PooledReactiveAssetReferenceComponentsManager& operator=(const PooledReactiveAssetReferenceComponentsManager&) =
        delete;

    std::int32_t GetPoolSize(const std::string& key) override;
    void ReturnObjectToPool(const std::string& key, Platform::Engine::GameObject& target) override;
    Platform::Engine::GameObject& GetObjectFromPool(const std::string& key,
                                                    const Platform::Engine::ObjectTemplate& objectTemplate,
                                                    Platform::Engine::Transform& parent) override;
    void Dispose() override;

    // The holder of all holders; absent until the first return.
    Platform::Engine::Transform* AllParent() const { return allParent.Get(); }
    // The holder of a key's idle instances, or null.
    Platform::Engine::Transform* HolderOf(const std::string& key) const;

private:
    using Stack = std::vector<Platform::Engine::Handle<Platform::Engine::GameObject>>;

    Stack& StackOf(const std::string& key);
    Platform::Engine::Transform& RequireHolder(const std::string& key, Platform::Engine::Engine& engine);

    std::unordered_map<std::string, Stack> pooledObjects;
    std::unordered_map<std::string, Platform::Engine::Handle<Platform::Engine::Transform>> parents;
    Platform::Engine::Handle<Platform::Engine::Transform> allParent;
};

class PooledReactiveAssetReferenceComponentsManagerReactiveAsset final
    : public ReactiveAsset<IPooledReactiveAssetReferenceComponentsManager> {};

}  // namespace Halvex::ReactiveAssets

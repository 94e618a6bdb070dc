#pragma once

#include <cstdint>
#include <string>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/scenes/ObjectTemplate.h"
#include "platform/engine/ui/Transform.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeName.h"

namespace Halvex::ReactiveAssets {

// The shared pool of presenter instances, per string key. Idle instances
// wait, inactive, under holder objects that survive scene loads.
//
// The operations over a model type T are templates; they meet the
// implementation through the untyped operations on the instances' objects.
class IPooledReactiveAssetReferenceComponentsManager : public virtual Platform::Runtime::Object {
public:
    ~IPooledReactiveAssetReferenceComponentsManager() override = default;

    // Keeps the instance for the key. Callers deactivate it first.
    template <class T>
    void ReturnToPool(const std::string& key, ReactiveAssetReferenceComponent<T>& target) {
        ReturnObjectToPool(key, target.GetGameObject());
    }

    // The most recently returned idle instance of the key, moved under
    // `parent` with its local values and still inactive, or a new instance
    // of the template under `parent`. InvalidCastException when the
    // instance's root has no presenter of T.
    template <class T>
    ReactiveAssetReferenceComponent<T>& GetFromPool(const std::string& key,
                                                    const Platform::Engine::ObjectTemplate& objectTemplate,
                                                    Platform::Engine::Transform& parent) {
        Platform::Engine::GameObject& instance = GetObjectFromPool(key, objectTemplate, parent);
        auto* presenter = instance.GetComponent<ReactiveAssetReferenceComponent<T>>();
        if (presenter == nullptr) {
            throw Platform::Runtime::InvalidCastException(
                "The pooled object '" + instance.Name() + "' has no " +
                Platform::Runtime::FullNameOf(typeid(ReactiveAssetReferenceComponent<T>)));
        }
        return *presenter;
    }

    // The number of idle instances of the key; 0 for a key never used.
    virtual std::int32_t GetPoolSize(const std::string& key) = 0;

    // --- The untyped operations ---
    virtual void ReturnObjectToPool(const std::string& key, Platform::Engine::GameObject& target) = 0;
    virtual Platform::Engine::GameObject& GetObjectFromPool(const std::string& key,
                                                            const Platform::Engine::ObjectTemplate& objectTemplate,
                                                            Platform::Engine::Transform& parent) = 0;
};

}  // namespace Halvex::ReactiveAssets

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/bootstrapping/BootstrappingContainer.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Object.h"

namespace Halvex::Bootstrapping {

// The base of every factory that takes its dependencies from the run's
// container. The container hands itself over when it binds the factory; the
// lookups below forward to it. A factory has no binding operations.
//
// The container is not owned: it outlives every use the run makes of its
// factories. Lookups on a factory that was never bound throw
// InvalidOperationException.
class ContainerFactory : public virtual Platform::Runtime::Object {
public:
    void SetContainer(BootstrappingContainer* value) { container = value; }
    BootstrappingContainer* Container() const { return container; }

protected:
    template <class V>
    using Held = BootstrappingContainer::Held<V>;

    template <class V>
    Held<V> Get(std::string_view id = {}) const {
        return Require().Get<V>(id);
    }
    template <class V>
    std::vector<Held<V>> GetAll() const {
        return Require().GetAll<V>();
    }
    template <class TId, class TValue>
    BootstrappingContainer::IdMap<TId, TValue> GetAllWithId() const {
        return Require().GetAllWithId<TId, TValue>();
    }
    template <class V>
    Platform::Reactive::ReadOnlyReactivePropertyPtr<Held<V>> GetAsReadOnlyReactiveProperty(
        std::string_view id = {}) const {
        return Require().GetAsReadOnlyReactiveProperty<V>(id);
    }
    template <class V>
    bool HasValue(std::string_view id = {}) const {
        return Require().HasValue<V>(id);
    }
    template <class TAsset, class TValue>
    std::shared_ptr<TAsset> GetReactiveAsset(std::string_view id = {}) const {
        return Require().GetReactiveAsset<TAsset, TValue>(id);
    }
    template <class TAsset, class TValue>
    std::vector<std::shared_ptr<TAsset>> GetAllReactiveAssets() const {
        return Require().GetAllReactiveAssets<TAsset, TValue>();
    }

private:
    BootstrappingContainer& Require() const {
        if (container == nullptr) {
            throw Platform::Runtime::InvalidOperationException(
                "The factory has no container: it is used before it was bound");
        }
        return *container;
    }

    BootstrappingContainer* container = nullptr;
};

}  // namespace Halvex::Bootstrapping

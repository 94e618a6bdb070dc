#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/bootstrapping/InsertionOrderedMap.h"
#include "core/reactive_assets/Boxing.h"
#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/IReactiveProperty.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeName.h"

// The service container:
// Container. `BootstrappingContainer` binds values under (value type,
// key). The value type is the call's type argument; keys are strings (`""` for
// a single service). Values follow `ReactiveAssets::Boxing`: a type deriving
// from `Object` is held as `std::shared_ptr<V>` (may be null), anything else
// by value and boxed inside, so `Get<ITimeProvider>()` gives a shared pointer
// and `Get<int>("Count")` an int. Both map levels are `InsertionOrderedMap`s
// (a vector plus an index), which define binding order: value types by their
// first binding, then keys; nothing is removed except by `Clear`. "Is a T"
// queries (`GetAllOfType`, initialization, disposal, ticking) are dynamic casts
// on the held objects, once per pair. Binding writes into the registered
// asset and the live view of the pair through `IReactiveProperty<Held<V>>`;
// a `ContainerFactory` bound anywhere gets a non-owning pointer to the
// container. Disposal skips initializables that never ran and never disposes a
// `ReactiveProperty` of bool, int32, float or string; a throwing `Dispose` is
// logged as "Error disposing <full class name>" with the error inside, and the
// pass goes on.

namespace Halvex {
class IInitializable;
class IEarlyInitializable;
}  // namespace Halvex

namespace Halvex::Bootstrapping {

// The service container of one start-up run. Every service, model and
// configuration record of the run is bound under a pair (value type, key):
// the value type is the type argument of the call (an interface, usually),
// never the run-time class of the value, and the key is a string ("" for a
// single service, an id such as "GlobalIncome" for a family).
//
// Values are held as ReactiveAssets::Boxing describes: a reference type V
// (a class deriving from Platform::Runtime::Object) as std::shared_ptr<V>,
// which may be null; any other V by value, boxed inside. So Get<ITimeProvider>
// returns std::shared_ptr<ITimeProvider> and Get<int>("Count") an int.
//
// The container also holds the registry of reactive assets it was built
// from: binding a value writes it into the asset registered under the same
// (value type, key), which is how scene components find services.
//
// Order: both levels of every map enumerate in insertion order and nothing is
// removed except by Clear. Binding order means the value types in the order
// of their first binding, then within a type the keys in the order of their
// binding; pre-bound asset defaults and the CompositeTickable come first.
//
// Main thread only.
class BootstrappingContainer {
public:
    using AssetPtr = std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<>>;
    template <class V>
    using Held = ReactiveAssets::Held<V>;
    template <class TId, class TValue>
    using IdMap = InsertionOrderedMap<TId, Held<TValue>>;

    // Resets every asset of the list, registers it under (its value type,
    // its Id) and pre-binds the value of those with a default, in list order;
    // then binds a new CompositeTickable under the empty key. A second asset
    // with the same value type and Id fails construction with
    // ArgumentException; so does an absent entry.
    explicit BootstrappingContainer(std::span<const AssetPtr> reactiveAssets = {});
    explicit BootstrappingContainer(const std::vector<AssetPtr>& reactiveAssets)
        : BootstrappingContainer(std::span<const AssetPtr>(reactiveAssets)) {}

    BootstrappingContainer(const BootstrappingContainer&) = delete;
    BootstrappingContainer& operator=(const BootstrappingContainer&) = delete;
    ~BootstrappingContainer();

    // Binds value under (V, key) and returns it. ArgumentException "Key {0}
    // already bound to type {1}" when the pair is bound (a pre-bound asset
    // default counts); nothing is stored then. Writes the value into the
    // asset and the live view of the pair, if there are any, and hands a
    // ContainerFactory this container.
    template <class V>
    Held<V> Bind(Held<V> value, std::string_view key = {}) {
        if (FindBinding(TypeOf<V>(), key) != nullptr) ThrowAlreadyBound(TypeOf<V>(), key);
        // Found before anything is stored, so a mismatch leaves the container
        // as it was.
        Platform::Reactive::IReactiveProperty<Held<V>>* asset = WritableView<V>(FindAsset(TypeOf<V>(), key));
        ObjectPtr boxed = ReactiveAssets::Boxing<V>::Box(value);
        Store(TypeOf<V>(), key, boxed);
        if (asset != nullptr) asset->SetValue(value);
        // Looked up after the asset's publication: a subscriber may have
        // asked for the live view meanwhile.
        if (auto* view = WritableView<V>(FindView(TypeOf<V>(), key))) view->SetValue(value);
        HandContainerTo(boxed);
        return value;
    }

    // The value bound under (V, key); KeyNotFoundException "No value found
    // for type {0} and key {1}" when there is none.
    template <class V>
    Held<V> Get(std::string_view key = {}) const {
        const ObjectPtr* bound = FindBinding(TypeOf<V>(), key);
        if (bound == nullptr) ThrowNotFound(TypeOf<V>(), key);
        return ReactiveAssets::Boxing<V>::Unbox(*bound);
    }

    template <class V>
    bool HasValue(std::string_view key = {}) const {
        return FindBinding(TypeOf<V>(), key) != nullptr;
    }

    // Every value bound under V, in key order, absent ones included.
    template <class V>
    std::vector<Held<V>> GetAll() const {
        std::vector<Held<V>> result;
        if (const Keyed* keyed = bindings.Find(TypeOf<V>())) {
            result.reserve(keyed->Size());
            for (const auto& [key, value] : *keyed) result.push_back(ReactiveAssets::Boxing<V>::Unbox(value));
        }
        return result;
    }

    // Every bound value of any pair whose run-time class is a V, in binding
    // order; absent values are skipped, and a value bound under several
    // pairs is listed once per pair.
    template <class V>
    std::vector<Held<V>> GetAllOfType() const {
        std::vector<Held<V>> result;
        for (const auto& [type, keyed] : bindings) {
            for (const auto& [key, value] : keyed) {
                if constexpr (ReactiveAssets::Boxing<V>::IsReference) {
                    if (auto cast = std::dynamic_pointer_cast<V>(value)) result.push_back(std::move(cast));
                } else {
                    if (ReactiveAssets::Boxing<V>::IsA(value))
                        result.push_back(ReactiveAssets::Boxing<V>::Unbox(value));
                }
            }
        }
        return result;
    }

    // A new map of the bindings of TValue, in key order; later bindings do
    // not change it. Keys are strings, so TId must be constructible from one
    // (InvalidCastException otherwise, when there is a binding to convert).
    template <class TId, class TValue>
    IdMap<TId, TValue> GetAllWithId() const {
        IdMap<TId, TValue> result;
        const Keyed* keyed = bindings.Find(TypeOf<TValue>());
        if (keyed == nullptr) return result;
        for (const auto& [key, value] : *keyed) {
            if constexpr (std::is_constructible_v<TId, const std::string&>) {
                result.TryAdd(TId(key), ReactiveAssets::Boxing<TValue>::Unbox(value));
            } else {
                ThrowKeyNotConvertible(Platform::Runtime::TypeId::Of<TId>());
            }
        }
        return result;
    }

    // The asset registered under (TValue, key); KeyNotFoundException "No
    // value found for type {0} and key {1}" when there is none,
    // InvalidCastException when it is not a TAsset.
    template <class TAsset, class TValue>
    std::shared_ptr<TAsset> GetReactiveAsset(std::string_view key = {}) const {
        const AssetPtr* asset = FindRegisteredAsset(TypeOf<TValue>(), key);
        if (asset == nullptr) ThrowNotFound(TypeOf<TValue>(), key);
        auto cast = std::dynamic_pointer_cast<TAsset>(*asset);
        if (!cast) ThrowAssetCast(**asset, Platform::Runtime::TypeId::Of<TAsset>());
        return cast;
    }

    // The assets registered under TValue that are a TAsset, in registration
    // order.
    template <class TAsset, class TValue>
    std::vector<std::shared_ptr<TAsset>> GetAllReactiveAssets() const {
        std::vector<std::shared_ptr<TAsset>> result;
        if (const KeyedAssets* keyed = reactiveAssets.Find(TypeOf<TValue>())) {
            for (const auto& [key, asset] : *keyed) {
                if (auto cast = std::dynamic_pointer_cast<TAsset>(asset)) result.push_back(std::move(cast));
            }
        }
        return result;
    }

    // The live view of (V, key): for a registered asset's pair the asset
    // itself; otherwise a property made on first request, holding the bound
    // value (or the default of V) and written by every later Bind of the
    // pair, so a caller can ask before the step that binds it has run.
    template <class V>
    Platform::Reactive::ReadOnlyReactivePropertyPtr<Held<V>> GetAsReadOnlyReactiveProperty(std::string_view key = {}) {
        using View = Platform::Reactive::IReadOnlyReactiveProperty<Held<V>>;
        Keyed& views = reactiveProperties.GetOrAdd(TypeOf<V>(), [] { return Keyed(); });
        if (const ObjectPtr* existing = views.Find(key)) {
            auto view = std::dynamic_pointer_cast<View>(*existing);
            if (!view) ThrowViewCast(**existing, TypeOf<V>());
            return view;
        }
        const ObjectPtr* bound = FindBinding(TypeOf<V>(), key);
        auto view = std::make_shared<Platform::Reactive::ReactiveProperty<Held<V>>>(
            bound != nullptr ? ReactiveAssets::Boxing<V>::Unbox(*bound) : ReactiveAssets::Boxing<V>::Default());
        views.TryAdd(std::string(key), view);
        return view;
    }

    // Raises OnInitialize, then calls EarlyInitialize on every bound
    // IEarlyInitializable and then Initialize on every bound IInitializable,
    // each in binding order (once per pair). An error ends the pass and
    // propagates; what was done stays recorded.
    void InitializeBoundObjects();

    // Raises OnDispose, then disposes every bound disposable in binding order
    // (once per pair), except observable properties of bool, int, float and
    // string, and initializables whose initialization never ran. An error is
    // logged as "Error disposing {0}" with the error inside, and the pass
    // goes on.
    void DisposeBoundObjects();

    // Adds every bound ITickable except the bound CompositeTickable itself to
    // that composite, in binding order, and binds a TickProvider whose only
    // member is the composite. The provider ticks once it is initialized.
    void InstallTickProvider();

    // Empties the bindings, the live views and the record of initialized
    // objects. The asset registry and the record of early-initialized ones
    // stay.
    void Clear();

    Platform::Reactive::Event<>& OnInitialize() { return onInitialize; }
    Platform::Reactive::Event<>& OnDispose() { return onDispose; }

    // The number of bound pairs.
    std::size_t BindingCount() const;

    // One bound pair: its value type and key.
    struct BindingEntry {
        Platform::Runtime::TypeId Type;
        std::string Key;
    };
    // Every bound pair in binding order (value types by first binding, then
    // keys), for listings and tests.
    std::vector<BindingEntry> Bindings() const;

private:
    using ObjectPtr = Platform::Runtime::ObjectPtr;
    using TypeId = Platform::Runtime::TypeId;
    using Keyed = InsertionOrderedMap<std::string, ObjectPtr>;
    using KeyedAssets = InsertionOrderedMap<std::string, AssetPtr>;

    template <class V>
    static TypeId TypeOf() {
        return ReactiveAssets::Boxing<V>::Type();
    }

    // The writable property interface of an asset or view of the pair, null
    // when there is none; InvalidCastException when it is not writable as V.
    template <class V>
    static Platform::Reactive::IReactiveProperty<Held<V>>* WritableView(Platform::Runtime::Object* target) {
        if (target == nullptr) return nullptr;
        auto* writable = dynamic_cast<Platform::Reactive::IReactiveProperty<Held<V>>*>(target);
        if (writable == nullptr) ThrowViewCast(*target, TypeOf<V>());
        return writable;
    }

    void Store(TypeId type, std::string_view key, ObjectPtr value);
    const ObjectPtr* FindBinding(TypeId type, std::string_view key) const;
    const AssetPtr* FindRegisteredAsset(TypeId type, std::string_view key) const;
    Platform::Runtime::Object* FindAsset(TypeId type, std::string_view key) const;
    Platform::Runtime::Object* FindView(TypeId type, std::string_view key) const;
    void HandContainerTo(const ObjectPtr& value);

    [[noreturn]] static void ThrowAlreadyBound(TypeId type, std::string_view key);
    [[noreturn]] static void ThrowNotFound(TypeId type, std::string_view key);
    [[noreturn]] static void ThrowAssetCast(const Platform::Runtime::Object& asset, TypeId wanted);
    [[noreturn]] static void ThrowViewCast(const Platform::Runtime::Object& view, TypeId valueType);
    [[noreturn]] static void ThrowKeyNotConvertible(TypeId keyType);

    InsertionOrderedMap<TypeId, Keyed> bindings;
    InsertionOrderedMap<TypeId, KeyedAssets> reactiveAssets;
    InsertionOrderedMap<TypeId, Keyed> reactiveProperties;
    std::unordered_set<const IInitializable*> initialized;
    std::unordered_set<const IEarlyInitializable*> earlyInitialized;
    Platform::Reactive::Event<> onInitialize;
    Platform::Reactive::Event<> onDispose;
};

}  // namespace Halvex::Bootstrapping

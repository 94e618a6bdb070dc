#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/reactive_assets/AuthoredValue.h"
#include "core/reactive_assets/Boxing.h"
#include "core/reactive_assets/ReactiveAsset.h"
#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "platform/assets/FieldReader.h"
#include "platform/engine/Engine.h"
#include "platform/reactive/IObservable.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/TypeName.h"

namespace Halvex::ReactiveAssets {

// The default text of an object in log lines: its full class name, and for
// a named asset its name first, "reactive/GlobalIncome (Halvex::...)".
std::string DefaultText(const Platform::Runtime::Object& object);

// A value that comes either from a reactive asset or from its owner. The mode
// is decided at every access:
// - asset mode while `asset` is assigned: reads and subscriptions go to the
//   asset (through its conversions to V) and writes are refused with a
//   logged error;
// - local mode otherwise: a local property, created on first use from
//   `defaultValue` and kept for the reference's life, is read and written.
// Subscriptions stay where they were made when the mode changes.
//
// Assets live as long as their database, so "assigned" is the whole mode
// test: an asset cannot be destroyed under a reference.
template <class V>
class ReactiveAssetReference : public virtual Platform::Reactive::IReadOnlyReactiveProperty<Held<V>> {
public:
    ReactiveAssetReference() = default;
    explicit ReactiveAssetReference(Held<V> defaultValue) : defaultValue(std::move(defaultValue)) {}
    explicit ReactiveAssetReference(std::shared_ptr<ReadOnlyReactiveAsset<>> asset) : asset(std::move(asset)) {}
    ReactiveAssetReference(const ReactiveAssetReference&) = delete;
    ReactiveAssetReference& operator=(const ReactiveAssetReference&) = delete;
    ~ReactiveAssetReference() override {
        if (streamSubscription) streamSubscription->Dispose();
    }

    Held<V> Value() const override {
        if (asset) return asset->template GetValue<V>();
        return LocalProperty().CurrentValue();
    }

    bool HasValue() const override {
        if (asset) return asset->HasValue();
        return LocalProperty().HasValue();
    }

    // Local mode: writes the local property (published when it differs).
    // Asset mode: drops the value and logs "Cannot set value of
    // ReactiveAssetReference that is bound to asset {0} {1}".
    void Set(Held<V> value) {
        if (asset) {
            Platform::Engine::Engine::RequireCurrent().Log().Error(
                "Cannot set value of ReactiveAssetReference that is bound to asset " + DefaultText(*this) + " " +
                    DefaultText(*asset),
                this);
            return;
        }
        LocalProperty().SetValue(std::move(value));
    }

    // Calls Set with every value the stream emits until the returned
    // subscription is disposed, the reference follows another stream, or the
    // reference is destroyed: the subscription writes through `this`, so it
    // never outlives the reference.
    Platform::Reactive::DisposablePtr Set(const Platform::Reactive::ObservablePtr<Held<V>>& values) {
        if (!values) throw Platform::Runtime::ArgumentNullException("values");
        if (streamSubscription) streamSubscription->Dispose();
        streamSubscription = values->Subscribe([this](const Held<V>& value) { Set(value); });
        return streamSubscription;
    }

    // Editor validation: an assigned asset whose content cannot be used as a
    // V is logged and cleared.
    void OnValidate() {
        if (!asset || asset->template IsValueAssignableTo<V>()) return;
        Platform::Engine::Engine::RequireCurrent().Log().Error(
            "ReactiveAssetReference " + DefaultText(*this) + " is bound to asset " + DefaultText(*asset) + " of type " +
                asset->GetValueType().FullName() + " but is expected to be of type " + Boxing<V>::Type().FullName(),
            this);
        asset = nullptr;
    }

    // No automatic assignment in this library.
    bool TryAutoAssign() { return false; }

    // Reads "asset" (a reference to a reactive asset) and, where data files
    // can author V, "defaultValue".
    void Read(Platform::Assets::FieldReader& reader) {
        reader.Read("asset", asset);
        ReadAuthoredValue(reader, "defaultValue", defaultValue);
    }

    const std::shared_ptr<ReadOnlyReactiveAsset<>>& Asset() const { return asset; }
    void SetAsset(std::shared_ptr<ReadOnlyReactiveAsset<>> value) { asset = std::move(value); }
    const Held<V>& DefaultValue() const { return defaultValue; }
    // The first value of the local property; no effect once it exists.
    void SetDefaultValue(Held<V> value) { defaultValue = std::move(value); }

protected:
    Platform::Reactive::DisposablePtr SubscribeCore(
        std::shared_ptr<Platform::Reactive::IObserver<Held<V>>> observer) override {
        if (asset) {
            // Held here: a subscriber may clear or replace the assignment
            // while it receives the first value.
            std::shared_ptr<ReadOnlyReactiveAsset<>> current = asset;
            return current->template Subscribe<V>(std::move(observer));
        }
        return LocalProperty().Subscribe(std::move(observer));
    }

private:
    Platform::Reactive::ReactiveProperty<Held<V>>& LocalProperty() const {
        if (!nonAssetValue)
            nonAssetValue = std::make_unique<Platform::Reactive::ReactiveProperty<Held<V>>>(defaultValue);
        return *nonAssetValue;
    }

    std::shared_ptr<ReadOnlyReactiveAsset<>> asset;
    Held<V> defaultValue = Boxing<V>::Default();
    mutable std::unique_ptr<Platform::Reactive::ReactiveProperty<Held<V>>> nonAssetValue;
    Platform::Reactive::DisposablePtr streamSubscription;
};

}  // namespace Halvex::ReactiveAssets

#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/reactive_assets/AuthoredValue.h"
#include "core/reactive_assets/Boxing.h"
#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "platform/assets/FieldReader.h"
#include "platform/reactive/IReactiveProperty.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::ReactiveAssets {

// A reactive asset that owns its observable value: a writable observable
// property of V. Concrete assets derive from it with no members of their own
// and are registered as kinds of the asset database (data files author Id,
// IsAddedToBootstrapping, DefaultValue and UseDefaultValue).
//
// Every reset replaces the owned property with a fresh one. The replaced one
// is neither completed nor disposed: its subscribers stay on it and hear
// nothing more, so whoever needs the new value subscribes again.
template <class V>
class ReactiveAsset : public ReadOnlyReactiveAsset<V>, public virtual Platform::Reactive::IReactiveProperty<Held<V>> {
public:
    // Written at every reset when UseDefaultValue is set.
    Held<V> DefaultValue = Boxing<V>::Default();
    // Whether a reset writes DefaultValue; also makes the container pre-bind
    // the value.
    bool UseDefaultValue = false;

    bool HasDefaultValue() const override { return UseDefaultValue; }
    // True once reset; a property always holds a value (an absent reference
    // counts as one).
    bool HasValue() const override { return property != nullptr; }

    Held<V> Value() const override { return Property().Value(); }
    // The value without a copy; valid until the next write or reset.
    const Held<V>& CurrentValue() const { return Property().CurrentValue(); }

    // Publishes the value when it differs from the current one.
    void SetValue(Held<V> value) override {
        // A subscriber may reset the asset while it is told: the property
        // being published must outlive its own publication.
        std::shared_ptr<Platform::Reactive::ReactiveProperty<Held<V>>> current = RequireProperty();
        current->SetValue(std::move(value));
    }

    // The asset itself as a writable observable property.
    Platform::Reactive::IReactiveProperty<Held<V>>& AsProperty() { return *this; }

    // Creates a new property holding the default of V, then writes
    // DefaultValue into it when UseDefaultValue is set (nobody is subscribed
    // yet, so nothing is published).
    void ResetValue() override {
        property = std::make_shared<Platform::Reactive::ReactiveProperty<Held<V>>>(Boxing<V>::Default());
        if (UseDefaultValue) property->SetValue(DefaultValue);
    }

    void Read(Platform::Assets::FieldReader& reader) override {
        ReadOnlyReactiveAsset<void>::Read(reader);
        ReadAuthoredValue(reader, "DefaultValue", DefaultValue);
        reader.Read("UseDefaultValue", UseDefaultValue);
    }

    // The owned property's subscriber count (0 before the first reset).
    std::size_t ObserverCount() const { return property ? property->ObserverCount() : 0; }

protected:
    Platform::Reactive::DisposablePtr SubscribeCore(
        std::shared_ptr<Platform::Reactive::IObserver<Held<V>>> observer) override {
        std::shared_ptr<Platform::Reactive::ReactiveProperty<Held<V>>> current = RequireProperty();
        return current->Subscribe(std::move(observer));
    }

private:
    const Platform::Reactive::ReactiveProperty<Held<V>>& Property() const {
        if (!property) throw NotReset();
        return *property;
    }
    const std::shared_ptr<Platform::Reactive::ReactiveProperty<Held<V>>>& RequireProperty() const {
        if (!property) throw NotReset();
        return property;
    }
    Platform::Runtime::NullReferenceException NotReset() const {
        return Platform::Runtime::NullReferenceException("The reactive asset '" + this->Name() + "' of " +
                                                         Boxing<V>::Type().FullName() +
                                                         " has no value: it was never reset");
    }

    std::shared_ptr<Platform::Reactive::ReactiveProperty<Held<V>>> property;
};

}  // namespace Halvex::ReactiveAssets

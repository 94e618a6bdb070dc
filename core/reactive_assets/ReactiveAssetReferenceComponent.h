#pragma once

#include <memory>
#include <utility>

#include "core/reactive_assets/Boxing.h"
#include "core/reactive_assets/ReactiveAssetReference.h"
#include "platform/engine/Component.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Disposable.h"
#include "platform/runtime/Exceptions.h"

// Asset references and presenters:
// References and presenters. `ReactiveAssetReference<V>` is in asset mode
// while an asset is assigned (assets live as long as their database, so
// assignment is the whole test); a refused write and a failed validation are
// logged on the current engine's log. An object's default text in those lines
// is its full class name, and for a named asset `name (full class name)`.
// `ReactiveAssetReferenceComponent<V>` is an engine component; its enable and
// disable hooks follow the re-entrancy flags of its design exactly. The editor
// hooks `OnValidate` and `Reset` are public members that scene builders and
// tests call; nothing calls them on its own.

namespace Halvex::ReactiveAssets {

// The base of every presenter: a scene component that shows one model of the
// value type V. While enabled it is subscribed to `Model`; every value it
// receives first clears ModelSubscriptions (so the presenter never listens to
// a model it no longer shows), then goes to OnModelChanged when present (also
// when absent, if InvokeOnModelChangedWhenModelIsNull), then to
// OnModelChangedToNull when absent. Disabling ends the subscription and
// passes the default of V the same way: a presenter of a value type receives
// OnModelChanged(default) and never OnModelChangedToNull.
//
// Every enable subscribes afresh, so a presenter whose asset was reset while
// it was disabled shows the asset's new value.
template <class V>
class ReactiveAssetReferenceComponent : public Platform::Engine::Component {
public:
    // The model the presenter shows; code writes values through it
    // (Model()->Set(value)) rather than replacing it.
    const std::shared_ptr<ReactiveAssetReference<V>>& Model() const { return model; }
    // Only stores the reference; the next enable subscribes to it.
    void SetModel(std::shared_ptr<ReactiveAssetReference<V>> value) { model = std::move(value); }

    // The subscriptions of the current model, added by the subclass in
    // OnModelChanged; released before every model change and on disable.
    Platform::Reactive::CompositeDisposable& ModelSubscriptions() { return modelSubscriptions; }

    // Editor validation hook: validates the model's asset and, when
    // ApplyInOnValidate, applies the current model without clearing
    // ModelSubscriptions.
    virtual void OnValidate() {
        if (!model) return;
        model->OnValidate();
        if (ApplyInOnValidate()) OnModelChanged(model->Value());
    }

    // Editor reset hook: creates an empty model reference if there is none
    // and lets it assign itself.
    virtual void Reset() {
        if (!model) model = std::make_shared<ReactiveAssetReference<V>>();
        model->TryAutoAssign();
    }

protected:
    ReactiveAssetReferenceComponent() : model(std::make_shared<ReactiveAssetReference<V>>()) {}

    virtual bool ApplyInOnValidate() const { return false; }
    virtual bool InvokeOnModelChangedWhenModelIsNull() const { return false; }

    void OnEnable() override {
        isEnabling = true;
        isDisablingDuringEnablingSubscriptionCallback = false;
        if (!model) throw Platform::Runtime::NullReferenceException("The presenter has no Model");
        // The reference delivers its current value inside this call.
        subscription = model->Subscribe([this](const Held<V>& value) { OnModelChangedInternal(value); });
        // Disabled during that first delivery: the subscription only exists
        // now, so it ends now.
        if (isDisablingDuringEnablingSubscriptionCallback) subscription->Dispose();
        isEnabling = false;
    }

    void OnDisable() override {
        if (isEnabling) {
            isDisablingDuringEnablingSubscriptionCallback = true;
        } else if (subscription) {
            subscription->Dispose();
        }
        OnModelChangedInternal(Boxing<V>::Default());
    }

    virtual void OnModelChanged(const Held<V>& model) = 0;
    virtual void OnModelChangedToNull() {}

private:
    void OnModelChangedInternal(const Held<V>& value) {
        modelSubscriptions.Clear();
        const bool present = Boxing<V>::IsPresent(value);
        if (present || InvokeOnModelChangedWhenModelIsNull()) OnModelChanged(value);
        if (!present) OnModelChangedToNull();
    }

    std::shared_ptr<ReactiveAssetReference<V>> model;
    Platform::Reactive::DisposablePtr subscription;
    Platform::Reactive::CompositeDisposable modelSubscriptions;
    bool isEnabling = false;
    bool isDisablingDuringEnablingSubscriptionCallback = false;
};

}  // namespace Halvex::ReactiveAssets

#pragma once

#include <cstdint>
#include <memory>

#include "core/reactive_assets/Boxing.h"
#include "core/reactive_assets/ReactiveAsset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::ReactiveAssets {

// Publishes one component of its object (a transform, a layout rect, a
// scroll view, a particle system) into a reactive asset, so that code
// without a reference into the scene finds it, and is told when it comes and
// goes.
//
// `mode` decides when: for the component's whole life (Alive) or while it is
// enabled (Enabled). With `onlyFillIfEmpty` it publishes only into an empty
// asset and refills the asset when it becomes empty, so several candidates
// take turns: when the holder withdraws, the first of the others (in the
// order they subscribed) takes its place within the same call. Without it
// the last to publish wins, and a withdrawal empties the asset if it still
// holds the withdrawing component.
//
// A destroyed component reads as absent in the asset.
template <class T>
class SetReactiveComponentAsset : public Platform::Engine::Component {
public:
    enum class Mode : std::int32_t { Alive = 0, Enabled = 1 };

    // --- Editor-set fields ---
    std::shared_ptr<ReactiveAsset<T>> reactiveAsset;
    Platform::Engine::Handle<T> component;
    bool onlyFillIfEmpty = false;
    Mode mode = Mode::Alive;

    // Editor reset: `component` becomes this object's own T.
    void Reset() { component = this->template GetComponent<T>(); }

protected:
    void Awake() override {
        if (mode == Mode::Alive) Set();
    }
    void OnDestroy() override {
        if (mode == Mode::Alive) Unset();
    }
    void OnEnable() override {
        if (mode == Mode::Enabled) Set();
    }
    void OnDisable() override {
        if (mode == Mode::Enabled) Unset();
    }

private:
    ReactiveAsset<T>& Asset() const {
        if (!reactiveAsset) throw Platform::Runtime::NullReferenceException("The component has no reactive asset");
        return *reactiveAsset;
    }

    void Set() {
        ReactiveAsset<T>& asset = Asset();
        if (!onlyFillIfEmpty || !Boxing<T>::IsPresent(asset.Value())) asset.SetValue(component);
        // Delivers the current value inside the call.
        disposables.Add(asset.Subscribe([this](const Held<T>& value) { OnValueChanged(value); }));
    }

    void Unset() {
        disposables.Clear();
        ReactiveAsset<T>& asset = Asset();
        if (asset.Value() == component) asset.SetValue(Held<T>());
    }

    void OnValueChanged(const Held<T>& value) {
        if (!onlyFillIfEmpty || Boxing<T>::IsPresent(value)) return;
        ReactiveAsset<T>& asset = Asset();
        if (!Boxing<T>::IsPresent(asset.Value())) asset.SetValue(component);
    }

    Platform::Reactive::CompositeDisposable disposables;
};

}  // namespace Halvex::ReactiveAssets

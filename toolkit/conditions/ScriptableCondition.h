#pragma once

#include <memory>
#include <string>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IObservable.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/Exceptions.h"

// Conditions:
// - Conditions (`halvex_toolkit_conditions`, `Halvex::ScriptableConditions`;
//   `IsPreferencesKeySet` in `Halvex::Preferences`): `ScriptableCondition` is an
//   `IReadOnlyReactiveProperty<bool>` owning a `ReactiveProperty<bool>`; inputs
//   registered with `AddUpdateObservable(observable)` are subscribed with a
//   callback into the condition, so a condition releases them when disabled and
//   when destroyed. A composite's end-of-frame evaluation is a task of its
//   `TaskScope` that yields to `LastPostLateUpdate` on the scope's token, so
//   destroying the composite ends it. `OnlyOncePreferences` writes the current engine's
//   `PlayerPreferences` directly. Missing references are
//   `NullReferenceException`s at first use. `ConditionalActiveHandler` is its own
//   target (`halvex_toolkit_conditions_active_handler`) so that conditions do
//   not depend on the animations. Kinds: `RegisterScriptableConditionKinds`.

namespace Halvex::ScriptableConditions {

// An editor-authored boolean rule, watched as an observable bool. It is a
// plain object authored inline in whatever holds it (data files write
// {"kind": "And", ...}); it does nothing until its holder enables it. While
// enabled it evaluates itself whenever one of its inputs changes and
// publishes its value: a new subscriber gets the current value at once, then
// every change.
//
// A kind provides GetIsFulfilled (its truth from its inputs, without side
// effects), OnEnable (registers its inputs with AddUpdateObservable, or
// subscribes by other means and calls UpdateIsFulfilled on every change) and
// OnDisable (releases what OnEnable took outside AddUpdateObservable).
//
// A condition has one holder at a time and must outlive its own
// subscriptions' publishers or be disabled first; destroying it releases its
// input subscriptions.
class ScriptableCondition : public virtual Platform::Reactive::IReadOnlyReactiveProperty<bool> {
public:
    ScriptableCondition() = default;
    ScriptableCondition(const ScriptableCondition&) = delete;
    ScriptableCondition& operator=(const ScriptableCondition&) = delete;
    ~ScriptableCondition() override;

    // --- The read-only reactive bool ---
    bool Value() const override { return innerProperty.Value(); }
    bool HasValue() const override { return innerProperty.HasValue(); }

    // Start evaluating: a fresh set of input subscriptions, enabled, the
    // kind's OnEnable, then one evaluation.
    void Enable();
    // Stop evaluating: the kind's OnDisable, the input subscriptions
    // released, disabled. The value is left as it is.
    void Disable();
    // Force the value to false (subscribers hear it when it was true;
    // OnFulfilled is not called) and stop evaluating.
    void Reset();
    bool IsEnabled() const { return isEnabled; }

    // Editor validation of a condition held by another object: `isDirty`
    // tells the editor the condition changed and must be saved.
    void OnValidate(bool& isDirty);

protected:
    Platform::Reactive::DisposablePtr SubscribeCore(
        std::shared_ptr<Platform::Reactive::IObserver<bool>> observer) override {
        return innerProperty.Subscribe(std::move(observer));
    }

    virtual void OnEnable() = 0;
    virtual void OnDisable() = 0;
    virtual void OnReset() {}
    virtual bool GetIsFulfilled() const = 0;
    // After every change of the value, a fall to false included.
    virtual void OnFulfilled() {}
    virtual void OnValidateInternal(bool& isDirty) { isDirty = false; }

    // Evaluates now and, while enabled, again on every emission of
    // `observable`, whatever its value (an observable that delivers its
    // current value on subscription so causes a second evaluation at once).
    // The subscription ends with the next Disable.
    template <class T>
    void AddUpdateObservable(Platform::Reactive::IObservable<T>& observable) {
        UpdateIsFulfilled();
        if (!isEnabled) return;
        updateObservableSubscriptions->Add(observable.Subscribe([this](const T&) { UpdateIsFulfilled(); }));
    }

    // Evaluates now when enabled: a result that differs from the value is
    // published (synchronously), then OnFulfilled runs.
    void UpdateIsFulfilled();

    // A referenced object that must be set, or a NullReferenceException
    // naming the field: missing references fail on first use.
    template <class Pointer>
    static auto& Require(const Pointer& pointer, const char* field) {
        if (!pointer)
            throw Platform::Runtime::NullReferenceException(std::string("The condition's ") + field + " is not set");
        return *pointer;
    }

private:
    Platform::Reactive::ReactiveProperty<bool> innerProperty{false};
    bool isEnabled = false;
    std::shared_ptr<Platform::Reactive::CompositeDisposable> updateObservableSubscriptions;
};

}  // namespace Halvex::ScriptableConditions

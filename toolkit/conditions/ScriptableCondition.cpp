/*
 * Runs a condition's life cycle and publishes its value. Enable and Disable bracket the kind's own
 * hooks, and evaluations between them pass through UpdateIsFulfilled, which stores and announces
 * only differences. Reset writes the value directly.
 */
#include "toolkit/conditions/ScriptableCondition.h"

#include "core/utilities/InjectFromAssetCatalogue.h"

namespace Halvex::ScriptableConditions {

ScriptableCondition::~ScriptableCondition() {
    // The input subscriptions call back into this object.
    if (updateObservableSubscriptions) updateObservableSubscriptions->Dispose();
}

void ScriptableCondition::Enable() {
    updateObservableSubscriptions = std::make_shared<Platform::Reactive::CompositeDisposable>();
    // Set before OnEnable, because AddUpdateObservable neither evaluates nor subscribes while this
    // is false.
    isEnabled = true;
    OnEnable();
    UpdateIsFulfilled();
}

void ScriptableCondition::Disable() {
    // The kind's hook still runs enabled, so an input changing during it is evaluated.
    OnDisable();
    if (updateObservableSubscriptions) updateObservableSubscriptions->Dispose();
    isEnabled = false;
}

void ScriptableCondition::Reset() {
    innerProperty.SetValue(false);
    if (isEnabled) Disable();
    OnReset();
}

void ScriptableCondition::UpdateIsFulfilled() {
    if (!isEnabled) return;
    const bool fulfilled = GetIsFulfilled();
    if (fulfilled == innerProperty.Value()) return;
    innerProperty.SetValue(fulfilled);
    OnFulfilled();
}

void ScriptableCondition::OnValidate(bool& isDirty) {
    isDirty = Attributes::InjectFromAssetCatalogue::RunOn(*this);
    bool kindIsDirty = false;
    OnValidateInternal(kindIsDirty);
    isDirty = isDirty || kindIsDirty;
}

}  // namespace Halvex::ScriptableConditions

#pragma once

#include <memory>
#include <string>

#include "core/preferences/PreferencesController.h"
#include "platform/assets/FieldReader.h"
#include "platform/reactive/IObservable.h"
#include "toolkit/conditions/ScriptableCondition.h"

namespace Halvex::Preferences {

// True once the preference store holds `key`. It re-evaluates only when the
// store's set operations announce that key; deleting all preferences, or
// writing the engine's preferences directly, goes unnoticed until then.
class IsPreferencesKeySet final : public ScriptableConditions::ScriptableCondition {
public:
    // --- Editor-set fields ---
    std::shared_ptr<PreferencesController> preferencesController;
    std::string key;

    ~IsPreferencesKeySet() override;

    void Read(Platform::Assets::FieldReader& reader);

protected:
    bool GetIsFulfilled() const override { return Require(preferencesController, "preferencesController").HasKey(key); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Reactive::DisposablePtr changeHandler;
};

}  // namespace Halvex::Preferences

/*
 * Listens for changed preference keys and re-evaluates when the announced key is its own.
 */
#include "toolkit/conditions/IsPreferencesKeySet.h"

namespace Halvex::Preferences {

IsPreferencesKeySet::~IsPreferencesKeySet() {
    // The handler captures this object, so it must not outlive it.
    if (changeHandler) changeHandler->Dispose();
}

void IsPreferencesKeySet::Read(Platform::Assets::FieldReader& reader) {
    reader.Read("preferencesController", preferencesController);
    reader.Read("key", key);
}

void IsPreferencesKeySet::OnEnable() {
    // The earlier handler goes first, so enabling twice in a row leaves one registered.
    if (changeHandler) changeHandler->Dispose();
    changeHandler = Require(preferencesController, "preferencesController")
                        .OnPreferencesChanged()
                        .Add([this](const std::string& changedKey) {
                            if (changedKey == key) UpdateIsFulfilled();
                        });
}

void IsPreferencesKeySet::OnDisable() {
    if (changeHandler) changeHandler->Dispose();
    changeHandler.reset();
}

}  // namespace Halvex::Preferences

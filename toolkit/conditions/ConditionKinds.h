#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::ScriptableConditions {

// Registers the condition kinds under their class names: "And", "Or", "Not",
// "Always", "IsLiveBuild", "IsReactiveBoolAsset", "OnlyOncePreferences" and
// "IsPreferencesKeySet". Data files author them inline in any field typed as
// a condition.
void RegisterScriptableConditionKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::ScriptableConditions

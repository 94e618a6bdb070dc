/*
 * Connects the kind text found in authored data to the condition class it stands for, in the
 * registry the caller passes.
 */
#include "toolkit/conditions/ConditionKinds.h"

#include "toolkit/conditions/Always.h"
#include "toolkit/conditions/Composite.h"
#include "toolkit/conditions/IsPreferencesKeySet.h"
#include "toolkit/conditions/IsReactiveBoolAsset.h"
#include "toolkit/conditions/Not.h"
#include "toolkit/conditions/OnlyOncePreferences.h"

namespace Halvex::ScriptableConditions {

void RegisterScriptableConditionKinds(Platform::Assets::KindRegistry& kinds) {
    // The texts are part of the data format: data authored with one stops matching when it is
    // renamed here.
    kinds.Register<And>("And");
    kinds.Register<Or>("Or");
    kinds.Register<Not>("Not");
    kinds.Register<Always>("Always");
    kinds.Register<IsLiveBuild>("IsLiveBuild");
    kinds.Register<IsReactiveBoolAsset>("IsReactiveBoolAsset");
    kinds.Register<OnlyOncePreferences>("OnlyOncePreferences");
    kinds.Register<Preferences::IsPreferencesKeySet>("IsPreferencesKeySet");
}

}  // namespace Halvex::ScriptableConditions

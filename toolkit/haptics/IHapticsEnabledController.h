#pragma once

#include "core/preferences/PreferencesController.h"
#include "platform/runtime/Object.h"

namespace Halvex::Haptics {

// The player's vibration setting.
class IHapticsEnabledController : public virtual Platform::Runtime::Object {
public:
    // The preference store's cached property of "HapticsEnabled" (default
    // true): the same object on every read.
    virtual Preferences::PreferencesController::BoolProperty HapticsEnabled() = 0;
    virtual void SetEnabled(bool isEnabled) = 0;
};

}  // namespace Halvex::Haptics

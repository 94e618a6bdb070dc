#pragma once

#include "platform/runtime/Object.h"
#include "platform/tasks/Task.h"

namespace Halvex::RateApp {

// The platform's own review dialog.
class INativeRateAppPopUpDialogProvider : public virtual Platform::Runtime::Object {
public:
    // Completes when the dialog is over, whatever the player did in it.
    virtual Platform::Tasks::Task<void> Show() = 0;
};

}  // namespace Halvex::RateApp

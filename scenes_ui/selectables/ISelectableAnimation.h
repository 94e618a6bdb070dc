#pragma once

#include "platform/runtime/Object.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Halvex::Selectables::Presentation {

// Moves some visual property from wherever it stands toward the look of one
// interaction state over `duration` seconds of game time. Every transition
// may be cut short through its token; it then ends as a cancelled task.
class ISelectableAnimation : public virtual Platform::Runtime::Object {
public:
    virtual Platform::Tasks::Task<void> TransitionToNormal(float duration,
                                                           Platform::Tasks::CancellationToken token) = 0;
    virtual Platform::Tasks::Task<void> TransitionToHighlighted(float duration,
                                                                Platform::Tasks::CancellationToken token) = 0;
    virtual Platform::Tasks::Task<void> TransitionToPressed(float duration,
                                                            Platform::Tasks::CancellationToken token) = 0;
    virtual Platform::Tasks::Task<void> TransitionToDisabled(float duration,
                                                             Platform::Tasks::CancellationToken token) = 0;
    virtual Platform::Tasks::Task<void> TransitionToSelected(float duration,
                                                             Platform::Tasks::CancellationToken token) = 0;
};

}  // namespace Halvex::Selectables::Presentation

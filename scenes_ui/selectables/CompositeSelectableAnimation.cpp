/*
 * Fans one state transition out to a list of animations. The five transitions differ only in the
 * member pointer they hand to RunAll, which calls it on each animation present and joins the
 * resulting tasks into one.
 */
#include "scenes_ui/selectables/CompositeSelectableAnimation.h"

#include "platform/tasks/WhenAll.h"

namespace Halvex::Selectables::Presentation {

using Platform::Tasks::CancellationToken;
using Platform::Tasks::Task;

Task<void> CompositeSelectableAnimation::RunAll(Operation operation, float duration, const CancellationToken& token) {
    // Drops the previous transition's tasks; clear keeps the vector's capacity for the pushes
    // below.
    tasks.clear();
    for (const auto& animation : animations) {
        // Empty entries are skipped, so they add no task to wait for.
        if (animation) tasks.push_back(((*animation).*operation)(duration, token));
    }
    // The joined task lets a caller wait for the slowest member.
    return Platform::Tasks::WhenAll(tasks);
}

Task<void> CompositeSelectableAnimation::TransitionToNormal(float duration, CancellationToken token) {
    return RunAll(&ISelectableAnimation::TransitionToNormal, duration, token);
}

Task<void> CompositeSelectableAnimation::TransitionToHighlighted(float duration, CancellationToken token) {
    return RunAll(&ISelectableAnimation::TransitionToHighlighted, duration, token);
}

Task<void> CompositeSelectableAnimation::TransitionToPressed(float duration, CancellationToken token) {
    return RunAll(&ISelectableAnimation::TransitionToPressed, duration, token);
}

Task<void> CompositeSelectableAnimation::TransitionToDisabled(float duration, CancellationToken token) {
    return RunAll(&ISelectableAnimation::TransitionToDisabled, duration, token);
}

Task<void> CompositeSelectableAnimation::TransitionToSelected(float duration, CancellationToken token) {
    return RunAll(&ISelectableAnimation::TransitionToSelected, duration, token);
}

}  // namespace Halvex::Selectables::Presentation

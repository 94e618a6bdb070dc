/*
 * Lets one play run at a time: Play hands out a task that MarkAsCompleted finishes.
 */
#include "scenes_ui/screen_effects/ScreenEffect.h"

#include <utility>

#include "platform/runtime/Exceptions.h"

namespace Halvex::ScreenEffects {

Platform::Tasks::Task<void> ScreenEffect::Play() {
    if (isPlaying->Value()) throw Platform::Runtime::InvalidOperationException("Screen effect is already playing");
    completionSource.emplace();
    Platform::Tasks::Task<void> task = completionSource->Task();
    // Announced last: a subscriber may call MarkAsCompleted at once, which empties
    // completionSource, so the source and the task must already exist.
    isPlaying->SetValue(true);
    return task;
}

void ScreenEffect::MarkAsCompleted() {
    // Taken out first: an awaiter resumed by the completion may play again.
    std::optional<Platform::Tasks::TaskCompletionSource<>> completing = std::move(completionSource);
    completionSource.reset();
    if (completing) completing->TrySetResult();
    isPlaying->SetValue(false);
}

}  // namespace Halvex::ScreenEffects

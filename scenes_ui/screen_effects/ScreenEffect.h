#pragma once

#include <memory>
#include <optional>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "scenes_ui/screen_effects/IScreenEffect.h"

// Screen effects:
// - Screen effects (`halvex_scenes_ui_screen_effects`,
//   `Halvex::ScreenEffects`, kind "ScreenEffectReactiveAsset",
//   `RegisterScreenEffectKinds`). `Play` throws synchronously while playing, so
//   a `PlayScreenEffectOnEnable` re-enabled too early reports through the
//   engine's log. The clip player is the engine's `LegacyAnimation`; a player without a
//   default clip warns and completes the effect at once rather than leave its
//   awaiters hanging.

namespace Halvex::ScreenEffects {

// The model of one screen effect: whether it plays, and the completion of
// the current play.
class ScreenEffect final : public IScreenEffect {
public:
    Platform::Tasks::Task<void> Play() override;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsPlaying() const override { return isPlaying; }
    // Completes the current play, if any; the effect is then not playing.
    void MarkAsCompleted() override;

private:
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isPlaying =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
    std::optional<Platform::Tasks::TaskCompletionSource<>> completionSource;
};

}  // namespace Halvex::ScreenEffects

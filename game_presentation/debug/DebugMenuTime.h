#pragma once

#include <memory>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "core/time/ITimeProvider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/reactive/CompositeDisposable.h"
#include "scenes_ui/ui/TextView.h"

namespace Halvex::Cragwight::DebugControls {

// The debug menu's clock: the clock's debug offset in hours and the game's
// time scale, each with its apply button, and the local and UTC time now.
class DebugMenuTime final : public Platform::Engine::Component {
public:
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<TimeProviders::ITimeProvider>> timeProvider;
    Platform::Engine::Handle<Platform::Engine::InputField> debugHoursInput;
    Platform::Engine::Handle<Platform::Engine::Button> applyDebugHoursButton;
    Platform::Engine::Handle<Platform::Engine::InputField> debugTimeScaleInput;
    Platform::Engine::Handle<Platform::Engine::Button> applyDebugTimeScaleButton;
    Platform::Engine::Handle<UI::TextView> timeTextView;

    // A whole number of hours becomes the clock's debug offset, then the
    // program quits (the clock is read at start-up); anything else does
    // nothing.
    void ApplyDebugHours();
    // A number of at least 0 becomes the game's time scale; anything else
    // does nothing.
    void ApplyDebugTimeScale();
    void Quit();

protected:
    void OnEnable() override;
    void OnDisable() override { disposables.Clear(); }
    void OnDestroy() override { disposables.Dispose(); }

private:
    void ShowTime();

    Platform::Reactive::CompositeDisposable disposables;
};

}  // namespace Halvex::Cragwight::DebugControls

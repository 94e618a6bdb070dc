#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "scenes_ui/ui/TextView.h"

namespace Halvex::UI {

// Animates trailing dots behind a label: with 3 dots "Loading" shows
// Loading, Loading., Loading.., Loading... in turn, each for one interval of
// game time, and starts over. A label with a format in use gets the dots
// alone in its argument 0.
class TextTrailingDotsAnimator final : public Platform::Engine::Component {
public:
    // Editor-set.
    Platform::Engine::Handle<TextView> textView;
    float intervalTimeSeconds = 0;
    int trailingDots = 3;

    // The label text captured at start.
    const std::string& CapturedText() const { return text; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void StartAnimation();
    void StopAnimation();
    Platform::Engine::Routine Animate();

    Platform::Engine::RoutineHandle animation;
    std::string text;
    std::string shown;
};

}  // namespace Halvex::UI

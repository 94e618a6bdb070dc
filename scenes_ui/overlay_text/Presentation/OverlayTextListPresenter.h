#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "scenes_ui/overlay_text/Presentation/OverlayTextPresenter.h"
#include "scenes_ui/ui/TextView.h"
#include "toolkit/animations/ActiveHandler.h"

namespace Halvex::OverlayText::Presentation {

// Shows each text in the next of a fixed set of slots, round robin, and
// hides it `activeDurationInSeconds` of game time after its latest text.
// The newest text is drawn above the others.
class OverlayTextListPresenter final : public OverlayTextPresenter {
public:
    // --- Editor-set fields; the same index in both arrays is one slot ---
    std::vector<Platform::Engine::Handle<UI::TextView>> textViews;
    std::vector<Platform::Engine::Handle<ActiveAnimations::ActiveHandler>> activeHandlers;
    // Read once, when the presenter wakes.
    float activeDurationInSeconds = 0;

    // The slot the next text goes to.
    std::size_t CurrentIndex() const { return currentIndex; }

protected:
    // Makes the wait and hides every slot at once.
    void Awake() override;
    void OnTextAdded(const IOverlayTextController::OverlayTextSignal& textSignal) override;

private:
    Platform::Engine::Routine HideAfterWait(std::size_t index);

    std::unordered_map<std::size_t, Platform::Engine::RoutineHandle> routineByIndex;
    std::size_t currentIndex = 0;
    Platform::Engine::WaitForSeconds wait;
};

}  // namespace Halvex::OverlayText::Presentation

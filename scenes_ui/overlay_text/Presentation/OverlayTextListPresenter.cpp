/*
 * Shows messages in a fixed ring of views, each new one taking the next slot and hiding itself
 * after a wait. Handlers and text views are paired by index.
 */
#include "scenes_ui/overlay_text/Presentation/OverlayTextListPresenter.h"

#include "platform/engine/GameObject.h"

namespace Halvex::OverlayText::Presentation {

void OverlayTextListPresenter::Awake() {
    // Built once here, so a later change to the duration doesn't affect it.
    wait = Platform::Engine::WaitForSeconds{activeDurationInSeconds};
    for (auto& handler : activeHandlers) handler->SetActive(false, ActiveAnimations::ActiveTransition::Skip, {});
}

void OverlayTextListPresenter::OnTextAdded(const IOverlayTextController::OverlayTextSignal& textSignal) {
    const std::size_t index = currentIndex;
    ActiveAnimations::ActiveHandler& handler = *activeHandlers.at(index);
    UI::TextView& view = *textViews.at(index);

    // The slot may still show an older message; hiding it at once lets the new one animate in from
    // the hidden state.
    handler.SetActive(false, ActiveAnimations::ActiveTransition::Skip, {});
    view.Set(textSignal.Text);
    view.SetColor(textSignal.TextColor);
    handler.SetActive(true, ActiveAnimations::ActiveTransition::Animate, {});
    handler.GetGameObject().SetAsLastSibling();

    auto running = routineByIndex.find(index);
    // An old timer would hide the new text early: with a 3 second wait and reuse after 2, it would
    // vanish after 1.
    if (running != routineByIndex.end()) running->second.Stop();
    routineByIndex[index] = StartRoutine(HideAfterWait(index));

    // With three views the slots run 0, 1, 2, 0. An empty list has already thrown in at, before
    // the division.
    currentIndex = (index + 1) % textViews.size();
}

Platform::Engine::Routine OverlayTextListPresenter::HideAfterWait(std::size_t index) {
    co_yield wait;
    activeHandlers.at(index)->SetActive(false, ActiveAnimations::ActiveTransition::Animate, {});
}

}  // namespace Halvex::OverlayText::Presentation

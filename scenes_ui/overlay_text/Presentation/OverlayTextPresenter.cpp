/*
 * Connects a presenter to its controller's texts from enable to disable; each text goes on to the
 * derived class's OnTextAdded.
 */
#include "scenes_ui/overlay_text/Presentation/OverlayTextPresenter.h"

#include "platform/runtime/Exceptions.h"

namespace Halvex::OverlayText::Presentation {

void OverlayTextPresenter::OnEnable() {
    enabledSubscriptions.Clear();
    if (!controller) throw Platform::Runtime::NullReferenceException("The overlay text presenter has no controller");
    std::shared_ptr<IOverlayTextController> current = controller->Value();
    if (!current) throw Platform::Runtime::NullReferenceException("No overlay text controller is bound");
    // The callback holds a plain this, so the subscription must end before the presenter does;
    // OnDisable ends it.
    enabledSubscriptions.Add(current->Text().Subscribe(
        [this](const IOverlayTextController::OverlayTextSignal& textSignal) { OnTextAdded(textSignal); }));
}

void OverlayTextPresenter::OnDisable() {
    enabledSubscriptions.Clear();
}

}  // namespace Halvex::OverlayText::Presentation

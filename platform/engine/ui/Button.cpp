/*
 * Passes pointer clicks on to onClick, dropping them while the button is inactive or not
 * interactable.
 */
#include "platform/engine/ui/Button.h"

#include "platform/reactive/Observable.h"

namespace Platform::Engine {

Reactive::ObservablePtr<Runtime::Unit> Button::OnClickAsObservable() {
    return Reactive::FromEvent(onClick);
}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Raise();
}

}  // namespace Platform::Engine

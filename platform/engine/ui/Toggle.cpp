/*
 * Flips a flag on click and shows it through the check mark's alpha, raising onValueChanged only
 * after the graphic is updated.
 */
#include "platform/engine/ui/Toggle.h"

namespace Platform::Engine {

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::Start() {
    Selectable::Start();
    ShowGraphic();
}

void Toggle::Set(bool value, Notify notify) {
    if (isOn == value) return;
    isOn = value;
    ShowGraphic();
    if (notify == Notify::Yes) onValueChanged.Raise(isOn);
}

void Toggle::ShowGraphic() {
    // Replaces the alpha only, so the graphic keeps its colour.
    if (Graphic* check = graphic.Get()) check->SetTint(check->Tint().WithAlpha(isOn ? 1.0f : 0.0f));
}

}  // namespace Platform::Engine

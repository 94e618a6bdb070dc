/*
 * Turns pointer, selection and interactable changes into one of five states and shows it as a tint
 * on the target graphic. The event handlers record flags, then call
 * EvaluateAndTransitionToSelectionState, which picks the state from those flags and the canvas
 * groups and hands it to DoStateTransition. Enabling registers the object with UIRuntime, whose
 * frame step calls RefreshState to notice canvas group changes; disabling unregisters it and
 * clears the flags.
 */
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/UIRuntime.h"

namespace Platform::Engine {

void Selectable::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    // Tests the combined result, not the new flag, so a blocking canvas group counts too. The
    // event system is asked as well, so another object's selection is left alone.
    if (!IsInteractable() && hasSelection) {
        if (EventSystem* system = EventSystem::Current(GetEngine());
            system != nullptr && system->CurrentSelectedGameObject() == &GetGameObject()) {
            system->SetSelectedGameObject(nullptr);
        }
    }
    if (IsActive()) EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const GameObject* object = &GetGameObject(); object != nullptr; object = object->Parent()) {
        bool ignoreParents = false;
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            auto* group = dynamic_cast<CanvasGroup*>(&object->ComponentAt(i));
            if (group == nullptr || !group->Enabled()) continue;
            if (!group->interactable) return false;
            ignoreParents = ignoreParents || group->ignoreParentGroups;
        }
        // The break waits until the object's groups are all checked: an ignoring group ends the
        // climb but does not hide a blocking group beside it.
        if (ignoreParents) break;
    }
    return true;
}

// The order of the tests is the priority: a selected widget that is held shows Pressed, and once
// released shows Selected even with the pointer still over it.
SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown) return SelectionState::Pressed;
    if (hasSelection) return SelectionState::Selected;
    if (isPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (EventSystem* system = EventSystem::Current(GetEngine())) system->SetSelectedGameObject(&GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) Select();
    // Recorded even when not interactable, so a widget that becomes interactable during the press
    // shows Pressed.
    isPointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    isPointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect() {
    hasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect() {
    hasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::RefreshState() {
    // lastInteractable is what the last evaluation saw. Equal values return early, so an idle
    // widget does not set its tint each frame.
    bool nowInteractable = IsInteractable();
    if (nowInteractable == lastInteractable) return;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = Handle<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    UIRuntime::Of(GetEngine()).Register(*this);
    EvaluateAndTransitionToSelectionState(StateTransition::Instant);
}

void Selectable::OnDisable() {
    UIRuntime::Of(GetEngine()).Unregister(*this);
    isPointerInside = false;
    isPointerDown = false;
    hasSelection = false;
    // Called directly because the evaluating method returns early for an inactive object, which
    // would leave the old tint in place.
    DoStateTransition(SelectionState::Normal, StateTransition::Instant);
}

void Selectable::EvaluateAndTransitionToSelectionState(StateTransition transition) {
    if (!IsActive()) return;
    lastInteractable = IsInteractable();
    DoStateTransition(CurrentSelectionState(), transition);
}

void Selectable::DoStateTransition(SelectionState state, StateTransition) {
    // `transition` is the public member here; the StateTransition parameter has no name.
    if (transition != Transition::ColorTint) return;
    Graphic* graphic = targetGraphic.Get();
    if (graphic == nullptr) return;
    Color tint = colors.normalColor;
    switch (state) {
        case SelectionState::Normal:
            tint = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            tint = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = colors.pressedColor;
            break;
        case SelectionState::Selected:
            tint = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            tint = colors.disabledColor;
            break;
    }
    graphic->SetTint(tint * colors.colorMultiplier);
}

}  // namespace Platform::Engine

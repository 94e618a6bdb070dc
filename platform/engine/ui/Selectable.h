#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/Graphic.h"

namespace Platform::Engine {

// Whether a state is shown with its fade or at once (enabling, disabling).
enum class StateTransition : bool { Animated, Instant };

// The five interaction states, in their engine order.
enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

// The tint of the target graphic in each state.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

// A widget that takes pointer input and shows it in five states. It is
// interactable when its own flag is set and no enabled canvas group above
// it (up to one that ignores its parents) has interactable false; a disabled
// selectable shows Disabled. The state is evaluated on enable, on pointer
// enter, exit, down and up, on selection and deselection, and when
// interactable changes (a group's change is seen at the next frame's input),
// and each evaluation calls DoStateTransition: by default the target
// graphic's tint becomes the state's colour.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Handle<Graphic> targetGraphic;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // Its own flag and the canvas groups above.
    bool IsInteractable() const;
    bool IsActive() const { return IsActiveAndEnabled(); }
    SelectionState CurrentSelectionState() const;
    bool IsPressed() const { return IsActive() && isPointerDown; }
    bool IsHighlighted() const { return IsActive() && isPointerInside && !isPointerDown && IsInteractable(); }
    // Makes it the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

    // Re-evaluates after a change the selectable is not told about (a canvas
    // group's interactable); transitions only when the state differs.
    void RefreshState();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override {}
    void OnDisable() override;

    // Shows a state; StateTransition::Instant skips any fade.
    virtual void DoStateTransition(SelectionState state, StateTransition transition);
    void EvaluateAndTransitionToSelectionState(StateTransition transition = StateTransition::Animated);

private:
    bool interactable = true;
    bool isPointerInside = false;
    bool isPointerDown = false;
    bool hasSelection = false;
    bool lastInteractable = true;
};

}  // namespace Platform::Engine

#pragma once

#include "platform/engine/ui/Selectable.h"
#include "platform/reactive/Event.h"

namespace Platform::Engine {

// An on/off selectable: a click while active and interactable flips isOn.
// `graphic` (the check mark) is shown only while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Reactive::Event<bool> onValueChanged;
    Handle<Graphic> graphic;

    bool IsOn() const { return isOn; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool value) { Set(value, Notify::Yes); }
    void SetIsOnWithoutNotify(bool value) { Set(value, Notify::No); }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    // Shows the graphic for isOn again: it may have been assigned after enabling.
    void Start() override;

private:
    // Whether a change raises onValueChanged.
    enum class Notify : bool { No, Yes };
    void Set(bool value, Notify notify);
    void ShowGraphic();

    bool isOn = false;
};

}  // namespace Platform::Engine

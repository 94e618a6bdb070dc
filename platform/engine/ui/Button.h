#pragma once

#include "platform/engine/ui/Selectable.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/IObservable.h"
#include "platform/runtime/IDisposable.h"

namespace Platform::Engine {

// A selectable that is clicked: a pointer click while it is active and
// interactable raises onClick once.
class Button : public Selectable, public IPointerClickHandler {
public:
    // The click listeners; Add returns the registration that removes one.
    Reactive::Event<> onClick;

    // Each click as a value; subscribing adds a listener to onClick.
    Reactive::ObservablePtr<Runtime::Unit> OnClickAsObservable();
    // Raises onClick as a click would, whatever the state (a hold repeat).
    void Invoke() { onClick.Raise(); }

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace Platform::Engine

/*
 * Passes each posted text straight to the current subscribers through a subject and stores
 * nothing. Both Add forms end in the same signal.
 */
#pragma once

#include <string_view>

#include "platform/reactive/Subject.h"
#include "scenes_ui/overlay_text/IOverlayTextController.h"

namespace Halvex::OverlayText {

class OverlayTextController final : public IOverlayTextController {
public:
    Platform::Reactive::IObservable<OverlayTextSignal>& Text() override { return textSubject; }
    void Add(std::string_view text) override { Add(text, Platform::Engine::Color::White()); }
    void Add(std::string_view text, Platform::Engine::Color textColor) override {
        // The text is copied into the signal, so the caller's view only has to last for the call.
        textSubject.OnNext(OverlayTextSignal(std::string(text), textColor));
    }

private:
    Platform::Reactive::Subject<OverlayTextSignal> textSubject;
};

}  // namespace Halvex::OverlayText

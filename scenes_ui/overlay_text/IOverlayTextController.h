#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/ui/Color.h"
#include "platform/reactive/IObservable.h"
#include "platform/runtime/Object.h"

namespace Halvex::OverlayText {

// Short messages shown over the game for a few seconds. A text posted while
// no overlay presenter listens is lost.
class IOverlayTextController : public virtual Platform::Runtime::Object {
public:
    struct OverlayTextSignal {
        OverlayTextSignal() = default;
        OverlayTextSignal(std::string text, Platform::Engine::Color textColor)
            : Text(std::move(text)), TextColor(textColor) {}

        std::string Text;
        Platform::Engine::Color TextColor{0, 0, 0, 0};
    };

    ~IOverlayTextController() override = default;

    virtual Platform::Reactive::IObservable<OverlayTextSignal>& Text() = 0;
    // In white.
    virtual void Add(std::string_view text) = 0;
    virtual void Add(std::string_view text, Platform::Engine::Color textColor) = 0;
};

}  // namespace Halvex::OverlayText

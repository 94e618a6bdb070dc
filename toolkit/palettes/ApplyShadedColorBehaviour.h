#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/ui/Color.h"
#include "platform/reactive/Disposable.h"
#include "toolkit/palettes/ReactiveShadedColor.h"
#include "toolkit/palettes/ShadedColor.h"

namespace Halvex::ColorPalettes {

// Pushes a palette colour onto something. The observable colour is made on
// the first read of ReactiveColor, which applies it at once and on every
// change; until then (and nothing in the system reads it) the scene keeps
// the colour it was stored with.
class ApplyShadedColorBehaviour : public Platform::Engine::Component {
public:
    // Editor-set.
    ShadedColor color;

    ReactiveShadedColor& ReactiveColor();

    virtual void ApplyColor(Platform::Engine::Color value) = 0;

    // Editor hook: an edit of the component applies the referenced colour.
    void OnValidate() { ApplyColor(color.Value()); }

protected:
    void OnDestroy() override;

private:
    Platform::Reactive::DisposablePtr subscription;
    std::unique_ptr<ReactiveShadedColor> reactiveColor;
};

}  // namespace Halvex::ColorPalettes

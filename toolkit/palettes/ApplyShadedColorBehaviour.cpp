/*
 * Creates the reactive color on first use and passes its values to ApplyColor.
 */
#include "toolkit/palettes/ApplyShadedColorBehaviour.h"

namespace Halvex::ColorPalettes {

ReactiveShadedColor& ApplyShadedColorBehaviour::ReactiveColor() {
    if (!reactiveColor) {
        reactiveColor = std::make_unique<ReactiveShadedColor>(color);
        subscription = reactiveColor->Color().Subscribe([this](Platform::Engine::Color value) { ApplyColor(value); });
    }
    return *reactiveColor;
}

void ApplyShadedColorBehaviour::OnDestroy() {
    // The callback holds this object, so it is cut off before the color it listens to is
    // destroyed.
    if (subscription) subscription->Dispose();
    subscription.reset();
    reactiveColor.reset();
}

}  // namespace Halvex::ColorPalettes

/*
 * Animates the colours of a set of graphics between interaction states. The base loop picks the
 * configuration, falling back to the normal one when a state is not enabled, and passes it to each
 * Sample.
 */
#pragma once

#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Graphic.h"
#include "scenes_ui/selectables/SelectableAnimation.h"
#include "toolkit/palettes/ShadedColor.h"

namespace Halvex::Selectables::Presentation {

class ColorSelectableAnimationConfig : public SelectableAnimationStateConfig {
public:
    ColorPalettes::ShadedColor Color;
    void Read(Platform::Assets::FieldReader& reader);
};

// Blends every graphic's colour, all four channels, toward the state's shade.
class ColorSelectableAnimation : public SelectableAnimation<ColorSelectableAnimationConfig> {
public:
    std::vector<Platform::Engine::Handle<Platform::Engine::Graphic>> graphics;
    // Belongs to the current transition: the base calls OnStartAnimation before the first Sample,
    // which needs these values.
    std::vector<Platform::Engine::Color> startColors;

protected:
    void OnStartAnimation() override;
    void Sample(float t, const Config& config) override;
};

}  // namespace Halvex::Selectables::Presentation

#pragma once

#include <algorithm>

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/ILayoutElement.h"
#include "platform/engine/ui/Sprite.h"

namespace Platform::Engine {

// A sprite (or, without one, a plain rectangle of its colour) filling its
// layout rect. Filled images show the part `fillAmount` of the picture:
// horizontally from the left (origin 0) or the right (1), vertically from
// the bottom (0) or the top (1), or radially around the centre clockwise
// from the top.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Keep the sprite's proportions inside the rect, centred.
    bool preserveAspect = false;

    float FillAmount() const { return fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float value) { fillAmount = std::clamp(value, 0.0f, 1.0f); }

    // The sprite's size (canvas units at 100 pixels per unit), 0 without one.
    float PreferredWidth() const override { return sprite ? sprite->Width() * 100 / PixelsPerUnit() : 0; }
    float PreferredHeight() const override { return sprite ? sprite->Height() * 100 / PixelsPerUnit() : 0; }
    float MinWidth() const override { return 0; }
    float MinHeight() const override { return 0; }

private:
    float PixelsPerUnit() const { return sprite && sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100; }
    float fillAmount = 1;
};

}  // namespace Platform::Engine

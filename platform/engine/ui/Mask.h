#pragma once

#include "platform/engine/Component.h"

namespace Platform::Engine {

// Clips the drawing and the pointer hits of everything below its object to
// its layout rect (on screen, the rect's bounding box). A Mask belongs on an
// object with a graphic, which it draws only with showMaskGraphic; a graphic
// below it whose rendering material has "_StencilComp" NotEqual is drawn
// only outside the mask instead. RectMask2D clips the same way without a
// graphic of its own. Disabled masks clip nothing.
class Mask : public Component {
public:
    bool showMaskGraphic = true;
};

class RectMask2D : public Component {};

}  // namespace Platform::Engine

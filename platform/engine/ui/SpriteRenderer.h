#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Material.h"
#include "platform/engine/ui/Sprite.h"

namespace Platform::Engine {

// Draws a sprite in the world at its object's transform: the sprite's pixel
// size divided by its pixels per unit, around its pivot. World sprites are
// drawn before every canvas, by sorting order, then by depth (greater z
// first: farther from the camera), then in object-tree order.
class SpriteRenderer : public Component {
public:
    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    // Optional; its main colour multiplies the colour.
    MaterialPtr material;
};

}  // namespace Platform::Engine

#pragma once

#include <vector>

#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"

namespace Halvex::UI {

// Versions of one picture for different displayed sizes; an image gets the
// largest version whose minimum size its rectangle reaches.
class MipMappedSpriteConfig {
public:
    class MipMappedSprite {
    public:
        MipMappedSprite() = default;
        MipMappedSprite(Platform::Engine::SpritePtr sprite, float minPixelSize)
            : Sprite(std::move(sprite)), MinPixelSize(minPixelSize) {}

        Platform::Engine::SpritePtr Sprite;
        float MinPixelSize = 0;
    };

    MipMappedSpriteConfig() = default;
    // In ascending MinPixelSize.
    explicit MipMappedSpriteConfig(std::vector<MipMappedSprite> sprites) : sprites(std::move(sprites)) {}
    // One entry from 0 pixels on.
    explicit MipMappedSpriteConfig(Platform::Engine::SpritePtr sprite)
        : sprites{MipMappedSprite(std::move(sprite), 0)} {}

    // The sprite of the last entry whose MinPixelSize is at most pixelSize;
    // null when none is.
    Platform::Engine::SpritePtr GetSprite(float pixelSize) const;
    // Gives the image the sprite for the larger side of its rectangle.
    void Present(Platform::Engine::Image& image) const;

    // In ascending MinPixelSize.
    std::vector<MipMappedSprite> sprites;
};

}  // namespace Halvex::UI

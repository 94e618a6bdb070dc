/*
 * Picks a sprite by displayed size: Present measures the image's rectangle and passes the larger
 * side to GetSprite.
 */
#include "scenes_ui/ui/widgets/MipMappedSpriteConfig.h"

#include <algorithm>

#include "platform/engine/ui/RectTransform.h"

namespace Halvex::UI {

Platform::Engine::SpritePtr MipMappedSpriteConfig::GetSprite(float pixelSize) const {
    // Walks from the highest minimum down, so the first match is the largest: with minimums 0, 64
    // and 128, size 100 gives the 64 entry.
    for (auto entry = sprites.rbegin(); entry != sprites.rend(); ++entry)
        if (entry->MinPixelSize <= pixelSize) return entry->Sprite;
    return nullptr;
}

void MipMappedSpriteConfig::Present(Platform::Engine::Image& image) const {
    const Platform::Engine::RectTransform* rect = image.GetRectTransform();
    const float size = rect != nullptr ? std::max(rect->Width(), rect->Height()) : 0;
    image.sprite = GetSprite(size);
}

}  // namespace Halvex::UI

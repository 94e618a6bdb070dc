#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/ui/Sprite.h"

namespace Platform::Engine {

// Named sprites a label shows for its <sprite name=...> and "{name}" tags.
// The engine may hold one as an attachment: labels without an atlas of
// their own draw their inline icons from it (the game's currency icons).
class SpriteAtlas final : public Runtime::Object {
public:
    void Add(const SpritePtr& sprite) {
        if (sprite) sprites[sprite->name] = sprite;
    }
    // Null when the atlas has no sprite of that name.
    SpritePtr Find(const std::string& name) const {
        auto found = sprites.find(name);
        return found == sprites.end() ? nullptr : found->second;
    }

    std::size_t Count() const { return sprites.size(); }

private:
    std::map<std::string, SpritePtr, std::less<>> sprites;
};

}  // namespace Platform::Engine

#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>

#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Vector2.h"

namespace Platform::Engine {
class Engine;
}

namespace Halvex::Cragwight::Presentation {

// The game's pictures by their catalogue name ("turrets/sniper.png", the
// names of assets/sprites/CATALOGUE.md, which configs and templates use): one
// shared sprite per name, read from below the sprite folder when first drawn
// (a missing file draws the renderer's placeholder). World sprites are drawn
// at 36 pixels per world unit, so one mine cell is one 36-pixel tile. One
// per engine (Of).
class GameSprites final {
public:
    static constexpr float WorldPixelsPerUnit = 36;

    static GameSprites& Of(Platform::Engine::Engine& engine);

    // "assets/sprites" below the working folder unless set.
    const std::filesystem::path& Root() const { return root; }
    // Sprites already handed out keep their files.
    void SetRoot(std::filesystem::path value) { root = std::move(value); }

    // The world sprite of a name, with its pivot (a fraction of its size from
    // the bottom-left); the first request of a name decides its pivot. Null
    // for the empty name.
    Platform::Engine::SpritePtr World(const std::string& name, Platform::Engine::Vector2 pivot = {0.5f, 0.5f});

private:
    std::filesystem::path root = "assets/sprites";
    std::unordered_map<std::string, Platform::Engine::SpritePtr> sprites;
};

}  // namespace Halvex::Cragwight::Presentation

/*
 * Hands out world sprites by name from a cache kept per engine, creating and storing a sprite on
 * its first request.
 */
#include "game_presentation/sprites/GameSprites.h"

#include "platform/engine/Engine.h"

namespace Halvex::Cragwight::Presentation {

GameSprites& GameSprites::Of(Platform::Engine::Engine& engine) {
    return engine.FindOrAttach<GameSprites>();
}

Platform::Engine::SpritePtr GameSprites::World(const std::string& name, Platform::Engine::Vector2 pivot) {
    if (name.empty()) return nullptr;
    auto found = sprites.find(name);
    if (found != sprites.end()) return found->second;
    // The name may hold subfolders: with the default root, "turrets/sniper.png" is read from
    // "assets/sprites/turrets/sniper.png".
    auto sprite = Platform::Engine::Sprite::FromFile(name, (root / name).string());
    sprite->pixelsPerUnit = WorldPixelsPerUnit;
    sprite->pivot = pivot;
    sprites.emplace(name, sprite);
    return sprite;
}

}  // namespace Halvex::Cragwight::Presentation

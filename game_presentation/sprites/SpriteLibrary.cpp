/*
 * Turns a picture's name into one shared sprite, taken from the cache or else created from a file
 * below the root folder; sprites given to Add are found the same way.
 */
#include "game_presentation/sprites/SpriteLibrary.h"

#include "platform/engine/Engine.h"

namespace Halvex::Cragwight::Presentation {

SpriteLibrary& SpriteLibrary::Of(Platform::Engine::Engine& engine) {
    return engine.FindOrAttach<SpriteLibrary>();
}

SpriteLibrary& SpriteLibrary::Current() {
    return Of(Platform::Engine::Engine::RequireCurrent());
}

Platform::Engine::SpritePtr SpriteLibrary::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    std::string key(name);
    if (auto found = sprites.find(key); found != sprites.end()) return found->second;
    std::filesystem::path file = root / key;
    // "rocks/fuel" reads "rocks/fuel.png", but the cache key stays the name as it was asked for.
    if (!file.has_extension()) file += ".png";
    auto sprite = Platform::Engine::Sprite::FromFile(key, file.string());
    sprite->pixelsPerUnit = PixelsPerCell;
    sprites.emplace(std::move(key), sprite);
    return sprite;
}

void SpriteLibrary::Add(const Platform::Engine::SpritePtr& sprite) {
    // Replaces a sprite already stored under that name.
    if (sprite) sprites[sprite->name] = sprite;
}

}  // namespace Halvex::Cragwight::Presentation

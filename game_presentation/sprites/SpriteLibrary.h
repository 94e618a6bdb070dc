#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/ui/Sprite.h"

namespace Platform::Engine {
class Engine;
}

namespace Halvex::Cragwight::Presentation {

// The pictures the game's configurations name by text ("rocks/fuel",
// "turrets/sniper.png"): one shared sprite per name, read from the folder
// of the game's art, so every rock of a kind draws the same decoded pixels.
// A name without an extension means its PNG file. The renderer decodes a
// file when it is first drawn; a missing file is one warning and a
// placeholder then, so a wrong name in a configuration never fails a load.
//
// One library hangs on each engine (Of); the start-up points it at the art
// folder before the first scene loads.
class SpriteLibrary final {
public:
    static SpriteLibrary& Of(Platform::Engine::Engine& engine);
    // Of the current engine.
    static SpriteLibrary& Current();

    const std::filesystem::path& Root() const { return root; }
    // Later lookups read below this folder; sprites already handed out stay.
    void SetRoot(std::filesystem::path folder) { root = std::move(folder); }

    // The sprite of a name; null for the empty name (no picture).
    Platform::Engine::SpritePtr Find(std::string_view name);
    // Sets the pixels behind a name, so tests and tools draw without files.
    void Add(const Platform::Engine::SpritePtr& sprite);
    std::size_t Count() const { return sprites.size(); }

    // The world size of the game's sprites: one cell is this many pixels.
    static constexpr float PixelsPerCell = 64;

private:
    std::filesystem::path root;
    std::unordered_map<std::string, Platform::Engine::SpritePtr> sprites;
};

}  // namespace Halvex::Cragwight::Presentation

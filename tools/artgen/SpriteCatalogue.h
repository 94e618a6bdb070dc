#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/render/RgbaImage.h"
#include "tools/artgen/Canvas.h"

namespace Halvex::Cragwight::Tools::Artgen {

// One picture of the game: its file name below assets/sprites (what configs
// and presenters reference), its size, its pivot (fractions from the
// bottom-left corner) and how to draw it.
struct SpriteEntry {
    std::string name;
    int width = 0;
    int height = 0;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    std::string shows;
    std::function<void(Canvas&)> draw;
};

// Every sprite of the game in catalogue order, and the files made of them.
class SpriteCatalogue {
public:
    static const std::vector<SpriteEntry>& Entries();
    static Platform::Engine::Render::RgbaImage Draw(const SpriteEntry& entry);
    // CATALOGUE.md: every name, size, pivot and what it shows.
    static std::string Markdown();
    // Every sprite enlarged `scale` times on a grid over a checked
    // background, for looking them over.
    static Platform::Engine::Render::RgbaImage ContactSheet(int scale);
    // Writes every PNG and CATALOGUE.md below `folder` (made when missing).
    static void WriteAll(const std::filesystem::path& folder);
};

// The parts of the catalogue, each adding its sprites in order.
void AddMineArt(std::vector<SpriteEntry>& entries);
void AddCharacterArt(std::vector<SpriteEntry>& entries);
void AddDefenceArt(std::vector<SpriteEntry>& entries);
void AddBuildingArt(std::vector<SpriteEntry>& entries);
void AddInterfaceArt(std::vector<SpriteEntry>& entries);

}  // namespace Halvex::Cragwight::Tools::Artgen

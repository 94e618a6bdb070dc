/*
 * Collects the paths of a folder's PNG files, sorts them and adds one sprite per path to a new
 * atlas.
 */
#include "platform/engine/render/SpriteFolder.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

namespace Platform::Engine::Render {

std::shared_ptr<SpriteAtlas> LoadSpriteFolder(const std::filesystem::path& folder) {
    auto atlas = std::make_shared<SpriteAtlas>();
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // The error_code overloads report failure without throwing: a folder that can't be opened
    // gives no files, and a listing error ends the walk.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() == ".png" && it->is_regular_file(error)) files.push_back(it->path());
    }
    // The same atlas whatever order the folder lists its files in.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) atlas->Add(Sprite::FromFile(file.stem().string(), file.string()));
    return atlas;
}

}  // namespace Platform::Engine::Render

#pragma once

#include <filesystem>
#include <memory>

#include "platform/engine/ui/SpriteAtlas.h"

namespace Platform::Engine::Render {

// An atlas of every PNG file directly in `folder`, each named by its file
// name without ".png" ("icons/coin.png" is "coin"), decoded when first
// drawn. A missing folder gives an empty atlas: texts then leave a space
// where their icons would be.
std::shared_ptr<SpriteAtlas> LoadSpriteFolder(const std::filesystem::path& folder);

}  // namespace Platform::Engine::Render

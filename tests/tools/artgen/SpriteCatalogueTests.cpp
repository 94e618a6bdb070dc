// The committed sprites are what the generator draws: a changed drawing
// without regenerated files (or a file left over, or a stale catalogue)
// fails here. Pixels are compared rather than bytes, so another build of
// the PNG library cannot fail it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/engine/render/Png.h"
#include "tools/artgen/SpriteCatalogue.h"

namespace Halvex::Cragwight::Tools::Artgen {
namespace {

std::filesystem::path SpriteFolder() {
    const char* source = std::getenv("CRAGWIGHT_SOURCE_DIR");
    std::filesystem::path root =
        source != nullptr ? source : std::filesystem::path(__FILE__).parent_path() / "../../..";
    return root / "assets/sprites";
}

TEST(SpriteCatalogueTest, EveryCommittedSpriteIsWhatTheGeneratorDraws) {
    std::set<std::string> names;
    for (const SpriteEntry& entry : SpriteCatalogue::Entries()) {
        EXPECT_TRUE(names.insert(entry.name).second) << "drawn twice: " << entry.name;
        std::filesystem::path file = SpriteFolder() / entry.name;
        ASSERT_TRUE(std::filesystem::exists(file)) << file << " is missing: run scripts/make-sprites.sh";
        Platform::Engine::SpritePixels committed = Platform::Engine::Render::Png::ReadFile(file.string());
        Platform::Engine::Render::RgbaImage drawn = SpriteCatalogue::Draw(entry);
        EXPECT_EQ(committed.width, entry.width) << entry.name;
        EXPECT_EQ(committed.height, entry.height) << entry.name;
        EXPECT_TRUE(committed.rgba == drawn.Pixels()) << entry.name << " differs: run scripts/make-sprites.sh";
    }
    for (const auto& file : std::filesystem::recursive_directory_iterator(SpriteFolder())) {
        if (file.path().extension() != ".png") continue;
        std::string name = std::filesystem::relative(file.path(), SpriteFolder()).generic_string();
        EXPECT_TRUE(names.count(name) == 1) << name << " is not in the catalogue";
    }
}

TEST(SpriteCatalogueTest, TheCatalogueFileListsEverySprite) {
    std::ifstream in(SpriteFolder() / "CATALOGUE.md", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), SpriteCatalogue::Markdown()) << "CATALOGUE.md is stale: run scripts/make-sprites.sh";
}

}  // namespace
}  // namespace Halvex::Cragwight::Tools::Artgen

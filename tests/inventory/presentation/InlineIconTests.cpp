// A counter's "{sprite}" tag ends as the currency's icon drawn in its label:
// the item presentation writes the tag into the text, the rich text reads it
// as an inline sprite and the renderer draws it from the engine's icon atlas.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "inventory/presentation/InventoryItemPresentationProvider.h"
#include "platform/engine/render/SoftwareRenderer.h"
#include "platform/engine/render/SpriteFolder.h"
#include "platform/engine/ui/Label.h"
#include "scenes_ui/ui/TextView.h"
#include "tests/platform/engine/ui/UiScene.h"

namespace Halvex::Inventory {
namespace {

namespace Engine = Platform::Engine;

std::filesystem::path IconFolder() {
    const char* source = std::getenv("CRAGWIGHT_SOURCE_DIR");
    std::filesystem::path root =
        source != nullptr ? source : std::filesystem::path(__FILE__).parent_path() / "../../..";
    return root / "assets/sprites/icons";
}

struct InlineIconScene : Engine::Testing::UiScene, ::testing::Test {
    InlineIconScene() {
        renderer.AttachTo(engine);
        auto& rect = AddRect("Counter", 10, 300, 180, 48);
        label = &rect.GetGameObject().AddComponent<Engine::Label>();
        label->fontSize = 32;
        view = &rect.GetGameObject().AddComponent<UI::TextView>();
        view->text = *label;
    }

    // Pixels of the counter's rect in the icon's gold: the text is white.
    int GoldPixels() {
        Step();
        renderer.Render(engine, image);
        int count = 0;
        for (int y = 300; y < 348; ++y) {
            for (int x = 10; x < 190; ++x) {
                const std::uint8_t* p = image.At(x, image.Height() - 1 - y);
                count += p[0] > 200 && p[1] > 140 && p[1] < 230 && p[2] < 110 ? 1 : 0;
            }
        }
        return count;
    }

    Engine::Render::SoftwareRenderer renderer{{}, 1};
    Engine::Render::RgbaImage image;
    Engine::Label* label = nullptr;
    UI::TextView* view = nullptr;
};

TEST_F(InlineIconScene, ACounterFormatDrawsTheCurrencyIconFromTheEnginesAtlas) {
    auto atlas = Engine::Render::LoadSpriteFolder(IconFolder());
    ASSERT_NE(atlas->Find("gold"), nullptr) << IconFolder();
    engine.Attach<Engine::SpriteAtlas>(atlas);
    std::vector<std::shared_ptr<InventoryItemPresentationConfig>> configs{
        InventoryItemPresentationConfig::Builder().SetTypeId("currency-1").SetTextSpriteTag("{gold}").Build()};
    InventoryItemPresentationProvider provider{configs};
    provider.Present("currency-1", "{sprite} {amount}", *view, 60, nullptr);
    ASSERT_EQ(view->GetText(), "{gold} <mspace=0.56em>60</mspace>");

    const int drawn = GoldPixels();
    EXPECT_GT(drawn, 150);
    // The same icon through the tag form and through the label's own atlas.
    view->Set("<sprite name=gold> <mspace=0.56em>60</mspace>");
    EXPECT_EQ(GoldPixels(), drawn);
    engine.Attach<Engine::SpriteAtlas>(nullptr);
    label->spriteAsset = atlas;
    EXPECT_EQ(GoldPixels(), drawn);
    // Without an atlas the icon's place stays empty.
    label->spriteAsset = nullptr;
    EXPECT_EQ(GoldPixels(), 0);
}

TEST(InlineIconFolderTest, AMissingFolderGivesAnEmptyAtlas) {
    EXPECT_EQ(Engine::Render::LoadSpriteFolder("/nonexistent/icons")->Count(), 0u);
    auto atlas = Engine::Render::LoadSpriteFolder(IconFolder());
    for (const char* name : {"coin", "crystal", "gold", "gem", "fuel", "ore", "coal", "iron"})
        EXPECT_NE(atlas->Find(name), nullptr) << name;
}

}  // namespace
}  // namespace Halvex::Inventory

// The renderer draws a frame in bands of rows on several threads; every
// band must come out exactly as one thread drawing the whole screen did.
// The scene below exercises every drawing path: rotated, flipped, tinted
// and part-transparent sprites, texture regions, filled and masked images,
// labels with colour and alpha tags, inline sprites, wrapping and
// truncation.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/render/SoftwareRenderer.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Transform.h"
#include "tests/platform/engine/ui/UiScene.h"

namespace Platform::Engine::Render {
namespace {

using Testing::UiScene;

// Alpha follows the inscribed circle, measured in doubled coordinates so that an even size has an
// exact centre. For size 16 the limits are 128 and 256: pixel (8,8) has distance 0 and is opaque,
// (1,8) has 196 and lands on the rim, (0,0) has 512 and is clear. The seed shifts both the colours
// and the rim's alpha, so the sprites differ in more than size.
std::shared_ptr<Sprite> PatternSprite(const char* name, int size, std::uint8_t seed) {
    auto pixels = std::make_shared<SpritePixels>();
    pixels->width = pixels->height = size;
    pixels->rgba.resize(static_cast<std::size_t>(size * size) * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::uint8_t* p = &pixels->rgba[static_cast<std::size_t>(y * size + x) * 4];
            int dx = 2 * x - size, dy = 2 * y - size;
            int distance = dx * dx + dy * dy;
            p[0] = static_cast<std::uint8_t>(seed + x * 9);
            p[1] = static_cast<std::uint8_t>(seed * 3 + y * 7);
            p[2] = static_cast<std::uint8_t>((x ^ y) * 13);
            // Opaque core, a soft rim, transparent corners.
            p[3] = distance < size * size / 2 ? 255
                   : distance < size * size   ? static_cast<std::uint8_t>(seed + x * 5)
                                              : 0;
        }
    }
    return std::make_shared<Sprite>(name, pixels, static_cast<float>(size));
}

// Everything placed here comes from loop indices and fixed numbers, with no clock or random
// source, so building the scene again gives the same picture. Moving, adding or reordering
// anything visible means taking the expected hash and pixel count anew.
struct BusyPicture : UiScene {
    BusyPicture() {
        Screen::Of(engine).SetSize(540, 960);
        renderer.AttachTo(engine);
        GameObject& cameraObject = engine.CreateGameObject("Main Camera");
        cameraObject.AddComponent<Transform>().SetLocalPosition({0, 0, -10});
        auto& camera = cameraObject.AddComponent<Camera>();
        // Half the view's height in world units: 960 pixels show 24 units, or 40 pixels a unit, so
        // the 540-pixel width shows x from -6.75 to 6.75. The first sprite column is placed at -7,
        // just past that edge.
        camera.orthographicSize = 12;
        camera.backgroundColor = {0.1f, 0.15f, 0.2f, 1};

        auto rock = PatternSprite("rock", 16, 40);
        auto gem = PatternSprite("gem", 24, 90);
        // A copy, so the cut-out rectangle and off-centre pivot apply to this sprite alone and gem
        // is still drawn whole.
        auto region = std::make_shared<Sprite>(*gem);
        region->textureRect = {4, 6, 12, 10};
        region->pivot = {0.2f, 0.7f};
        // The different divisors mix the properties without a table. Object 77 takes the region,
        // flips vertically, is tinted, sorts at 2 and turns by 1309 % 360 = 229 degrees. Objects
        // 15 apart share both sorting order and depth, so neither value decides which of them is
        // in front.
        for (int i = 0; i < 400; ++i) {
            GameObject& object = engine.CreateGameObject("Sprite");
            auto& transform = object.AddComponent<Transform>();
            transform.SetLocalPosition({static_cast<float>(i % 20) * 0.7f - 7, static_cast<float>(i / 20) * 1.15f - 11,
                                        static_cast<float>(i % 5)});
            transform.SetLocalEulerAngles({0, 0, static_cast<float>(i * 17 % 360)});
            transform.SetLocalScale({1 + static_cast<float>(i % 3) * 0.6f, 1 + static_cast<float>(i % 4) * 0.3f, 1});
            auto& sprite = object.AddComponent<SpriteRenderer>();
            sprite.sprite = i % 7 == 0 ? region : i % 2 == 0 ? rock : gem;
            sprite.sortingOrder = i % 3;
            sprite.flipX = i % 5 == 0;
            sprite.flipY = i % 11 == 0;
            if (i % 4 == 1) sprite.color = {1, 0.6f, 0.3f, 0.7f};
        }

        auto icon = PatternSprite("coin", 20, 200);
        auto atlas = std::make_shared<SpriteAtlas>();
        atlas->Add(icon);
        auto addImage = [&](GameObject& parent, float x, float y, float w, float h, Color color) -> Image& {
            auto& image = AddRect(parent, "Image", x, y, w, h).GetGameObject().AddComponent<Image>();
            image.color = color;
            return image;
        };
        addImage(*canvasObject, 0, 900, 540, 60, {0.1f, 0.1f, 0.1f, 0.8f});
        for (int i = 0; i < 12; ++i) {
            Image& bar = addImage(*canvasObject, 10 + static_cast<float>(i % 4) * 130,
                                  20 + static_cast<float>(i / 4) * 70, 120, 50, {1, 1, 1, 1});
            bar.sprite = i % 2 == 0 ? rock : gem;
            bar.type = Image::Type::Filled;
            // The method cycles by three and the origin by four, so the twelve bars meet each of
            // the twelve pairs once. Fill amounts run from 0.15 to 0.92 and stay clear of empty
            // and full.
            bar.fillMethod = static_cast<Image::FillMethod>(i % 3);
            bar.fillOrigin = i % 4;
            bar.fillClockwise = i % 2 == 0;
            bar.SetFillAmount(0.15f + static_cast<float>(i) * 0.07f);
            bar.preserveAspect = i % 5 == 0;
            bar.SetTint({1, 1, 1, 0.5f + static_cast<float>(i % 3) * 0.25f});
        }
        RectTransform& window = AddRect("Window", 60, 300, 200, 150);
        window.GetGameObject().AddComponent<Image>().color = {0, 0, 1, 0.5f};
        window.GetGameObject().AddComponent<Mask>();
        addImage(window.GetGameObject(), -40, -30, 300, 90, {0.9f, 0.2f, 0.2f, 0.9f});
        auto inverse = std::make_shared<Material>("inverse");
        inverse->SetInt("_StencilComp", static_cast<int>(StencilCompare::NotEqual));
        // Straddles the window's top-left corner at x 30 to 150, y 400 to 520. The inverted
        // stencil test keeps only what lies outside the window's x 60 to 260, y 300 to 450.
        Image& outside = addImage(window.GetGameObject(), -30, 100, 120, 120, {0.2f, 0.9f, 0.3f, 0.6f});
        outside.material = inverse;

        const char* texts[] = {
            "Gold <mspace=0.56em>12345</mspace>",
            "<color=#ff4040>Not enough</color> <b>Gold</b>",
            "<sprite name=coin> 1.5K <alpha=#80>faded</alpha>",
            "A long line that wraps inside its rectangle and runs on",
            "<size=150%>Big</size> and <size=60%>small</size> <sprite name=coin><sprite name=missing>",
            "Truncated text that does not fit in its box at all",
        };
        // Each text appears four times, in three columns and eight rows; the last row ends at y
        // 892, under the strip that starts at 900. Text 3 is the one that wraps and text 5 the one
        // that truncates, so reordering the texts means changing the i % 6 tests below.
        for (int i = 0; i < 24; ++i) {
            RectTransform& rect =
                AddRect("Label", 10 + static_cast<float>(i % 3) * 175, 480 + static_cast<float>(i / 3) * 52, 170, 48);
            auto& label = rect.GetGameObject().AddComponent<Label>();
            label.SetText(texts[i % 6]);
            label.fontSize = 14 + static_cast<float>(i % 4) * 5;
            label.color = i % 2 == 0 ? Color::White() : Color{1, 0.9f, 0.4f, 0.85f};
            label.horizontalAlignment = static_cast<HorizontalAlignment>(i % 3);
            label.verticalAlignment = static_cast<VerticalAlignment>((i / 3) % 3);
            label.enableWordWrapping = i % 6 == 3;
            label.overflowMode = i % 6 == 5 ? TextOverflow::Truncate : TextOverflow::Overflow;
            label.bold = i % 5 == 0;
            label.spriteAsset = atlas;
        }
    }

    // Neither the xor nor the multiplication by an odd number loses anything in 64 bits, so a
    // single differing byte is certain to change the result. Each call steps the engine once more,
    // so the scene has to look the same from frame to frame for the hashes to agree.
    std::uint64_t Hash(SoftwareRenderer& drawing) {
        drawing.AttachTo(engine);
        Step();
        drawing.Render(engine, image);
        std::uint64_t hash = 1469598103934665603ull;
        for (std::uint8_t byte : image.Pixels()) hash = (hash ^ byte) * 1099511628211ull;
        return hash;
    }

    SoftwareRenderer renderer;
    RgbaImage image;
};

// The picture this scene made when a single thread drew every quad whole,
// before frames were drawn in bands. A change of the font files or of the
// rasteriser's arithmetic changes it; anything else that does is a fault.
constexpr std::uint64_t SingleThreadPicture = 0x1ee96383e9e6f051ull;

TEST(RenderBandsTest, EveryThreadCountDrawsThePictureOneThreadDrewWhole) {
    BusyPicture scene;
    for (int threads : {1, 2, 3, 8}) {
        SoftwareRenderer drawing({}, threads);
        // Stops here if the requested count was not taken, since the hash would then say nothing
        // about that many threads.
        ASSERT_EQ(drawing.DrawThreads(), threads);
        EXPECT_EQ(scene.Hash(drawing), SingleThreadPicture) << threads << " threads";
        EXPECT_EQ(drawing.Stats().pixels, 1120566u) << threads << " threads";
    }
    EXPECT_EQ(scene.Hash(scene.renderer), SingleThreadPicture) << "the machine's cores";
}

}  // namespace
}  // namespace Platform::Engine::Render

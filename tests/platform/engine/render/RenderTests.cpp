/*
 * Draws small canvas and world scenes with the software renderer and checks the resulting pixels,
 * warnings and files exactly. A test in the fixture places its objects, calls Render, which steps
 * the engine and then fills the shared image, and reads the result through At and Painted.
 * Component changes made between two calls show up in the later frame. The last test builds its
 * own scene, because it needs a renderer whose font files do not exist.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/engine/render/Png.h"
#include "platform/engine/render/SoftwareRenderer.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "tests/platform/engine/ui/UiScene.h"

namespace Platform::Engine::Render {
namespace {

using Testing::UiScene;

// Colours read back as red, green, blue and alpha from the highest byte down, so 0xFF0000FF is
// opaque red.
constexpr std::uint32_t Black = 0x000000FF;
constexpr std::uint32_t Red = 0xFF0000FF;

class RenderTest : public UiScene, public ::testing::Test {
protected:
    RenderTest() { renderer.AttachTo(engine); }

    // Renders a frame and answers for pixels at screen points (y upward).
    void Render() {
        Step();
        renderer.Render(engine, image);
    }
    // The image stores its top row first: on the 400-pixel screen y 0 reads row 399.
    std::uint32_t At(int x, int y) const { return image.Rgba32At(x, image.Height() - 1 - y); }
    // Pixels in a screen rectangle that are not the background.
    int Painted(int x0, int y0, int x1, int y1, std::uint32_t background = Black) const {
        // x1 and y1 are excluded, so the count for a fully painted rectangle is its width times
        // its height.
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += At(x, y) != background ? 1 : 0;
        return count;
    }
    Image& AddImage(std::string name, float x, float y, float w, float h, Color color) {
        RectTransform& rect = AddRect(std::move(name), x, y, w, h);
        auto& added = rect.GetGameObject().AddComponent<Image>();
        added.color = color;
        return added;
    }
    Label& AddLabel(std::string text, float x, float y, float w, float h) {
        RectTransform& rect = AddRect("Label", x, y, w, h);
        auto& label = rect.GetGameObject().AddComponent<Label>();
        label.SetText(text);
        label.fontSize = 24;
        return label;
    }
    static std::string TempPath(const char* name) {
        return (std::filesystem::temp_directory_path() / (std::string("cragwight_render_") + name)).string();
    }

    SoftwareRenderer renderer;
    RgbaImage image;
};

TEST_F(RenderTest, AnImageShowsItsColourInsideItsRectOnly) {
    // Covers x 50 to 149 and y 50 to 89. The total of 4000 below also catches a stray pixel
    // anywhere else on the screen.
    AddImage("Panel", 50, 50, 100, 40, {1, 0, 0, 1});
    Render();
    ASSERT_EQ(image.Width(), 200);
    ASSERT_EQ(image.Height(), 400);
    EXPECT_EQ(At(100, 70), Red);
    EXPECT_EQ(At(50, 50), Red);   // lower-left pixel is inside
    EXPECT_EQ(At(149, 89), Red);  // upper-right pixel is inside
    EXPECT_EQ(At(150, 70), Black);
    EXPECT_EQ(At(100, 90), Black);
    EXPECT_EQ(Painted(0, 0, 200, 400), 100 * 40);
}

TEST_F(RenderTest, ColourTintGroupAlphaAndSpritePixelsMultiply) {
    Image& image50 = AddImage("Half", 0, 0, 100, 100, {1, 1, 1, 1});
    image50.sprite = Sprite::Solid("blue", 0, 0, 255);
    image50.SetTint({1, 1, 1, 0.5f});
    Render();
    // White times blue at half opacity over black gives 255 * 0.5 = 127.5, stored as 128 or 0x80.
    // The alpha stays 255 over the opaque background.
    EXPECT_EQ(At(50, 50), 0x000080FF);
}

TEST_F(RenderTest, AFilledBarStopsAtItsFillAmount) {
    Image& bar = AddImage("Bar", 0, 100, 100, 10, {1, 0, 0, 1});
    bar.type = Image::Type::Filled;
    // 0.3 of 100 pixels fills columns 0 to 29; from the right the same amount fills 70 to 99.
    bar.SetFillAmount(0.3f);
    Render();
    EXPECT_EQ(At(0, 105), Red);
    EXPECT_EQ(At(29, 105), Red);
    EXPECT_EQ(At(30, 105), Black);
    EXPECT_EQ(Painted(0, 100, 100, 110), 30 * 10);

    bar.fillOrigin = 1;  // from the right
    Render();
    EXPECT_EQ(At(69, 105), Black);
    EXPECT_EQ(At(70, 105), Red);

    bar.fillMethod = Image::FillMethod::Vertical;
    bar.SetFillAmount(0.5f);
    bar.fillOrigin = 0;  // from the bottom
    Render();
    EXPECT_EQ(At(50, 104), Red);
    EXPECT_EQ(At(50, 105), Black);

    bar.SetFillAmount(0);
    Render();
    EXPECT_EQ(Painted(0, 0, 200, 400), 0);
}

TEST_F(RenderTest, ALabelPaintsInsideItsRectAndNowhereElse) {
    // Without a font the label would be skipped, and the checks below would fail for the wrong
    // reason.
    ASSERT_TRUE(renderer.Text().HasFont()) << renderer.Text().FontError();
    Label& label = AddLabel("Hello 42", 20, 200, 160, 40);
    Render();
    EXPECT_GT(Painted(20, 200, 180, 240), 100);
    // These four strips and the label's own rectangle tile the whole 200 by 400 screen, so paint
    // spilling out on any side is counted.
    EXPECT_EQ(Painted(0, 0, 200, 200), 0);
    EXPECT_EQ(Painted(0, 240, 200, 400), 0);
    EXPECT_EQ(Painted(0, 200, 20, 240), 0);
    EXPECT_EQ(Painted(180, 200, 200, 240), 0);

    // Its measured size is what is drawn: a single line that fits.
    Vector2 size = label.Measure();
    EXPECT_GT(size.x, 60);
    EXPECT_LT(size.x, 160);
    EXPECT_GT(size.y, 24);
    EXPECT_LT(size.y, 40);
}

TEST_F(RenderTest, TextIsRasterisedOncePerDistinctStringAndSize) {
    Label& label = AddLabel("Score 10", 0, 0, 200, 40);
    // Five frames with unchanged text cost one rasterisation. The counter is cumulative, so a new
    // string makes it 2 and a new size 3.
    for (int i = 0; i < 5; ++i) Render();
    EXPECT_EQ(renderer.Text().RasterizedCount(), 1u);
    label.SetText("Score 11");
    Render();
    Render();
    EXPECT_EQ(renderer.Text().RasterizedCount(), 2u);
    label.fontSize = 30;
    Render();
    EXPECT_EQ(renderer.Text().RasterizedCount(), 3u);
}

// Each character advances 0.56 * 24 = 13.44 units whatever its glyph, so four of them measure
// 53.76.
TEST_F(RenderTest, MonospacedDigitsTakeEqualWidthsAndColourTagsDrawInTheirColour) {
    Label& label = AddLabel("<mspace=0.56em>1111</mspace>", 0, 300, 200, 40);
    float ones = label.Measure().x;
    label.SetText("<mspace=0.56em>8888</mspace>");
    EXPECT_FLOAT_EQ(label.Measure().x, ones);
    EXPECT_NEAR(ones, 4 * 0.56f * 24, 1e-3f);

    // The tag replaces the label's colour. Were the two multiplied, red times green would be black
    // and no green pixel would be found.
    label.SetText("<color=#00FF00>GGGG</color>");
    label.color = {1, 0, 0, 1};
    Render();
    int green = 0, red = 0;
    for (int y = 300; y < 340; ++y) {
        for (int x = 0; x < 200; ++x) {
            std::uint32_t p = At(x, y);
            // Shifts bind tighter than the mask, so this reads the green byte and then the red
            // one. Any shade above zero counts, because glyph edges are blended into the
            // background.
            green += (p >> 16 & 0xFF) > 0 && (p >> 24) == 0 ? 1 : 0;
            red += (p >> 24) > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(green, 50);
    EXPECT_EQ(red, 0);
}

TEST_F(RenderTest, HiddenObjectsDrawNothing) {
    Image& inactive = AddImage("Inactive", 0, 0, 50, 50, {1, 0, 0, 1});
    Image& disabled = AddImage("Disabled", 50, 0, 50, 50, {1, 0, 0, 1});
    Image& faded = AddImage("Faded", 100, 0, 50, 50, {1, 0, 0, 1});
    Label& label = AddLabel("Hidden", 0, 100, 200, 40);
    inactive.GetGameObject().SetActive(false);
    disabled.SetEnabled(false);
    faded.GetGameObject().AddComponent<CanvasGroup>().alpha = 0;
    label.GetGameObject().SetActive(false);
    Render();
    EXPECT_EQ(Painted(0, 0, 200, 400), 0);

    canvasObject->SetActive(false);
    // The image itself is active again, so only the inactive canvas above it keeps it off the
    // screen.
    inactive.GetGameObject().SetActive(true);
    Render();
    EXPECT_EQ(Painted(0, 0, 200, 400), 0);
}

TEST_F(RenderTest, WorldSpritesDrawThroughTheCameraUnderTheCanvasesBySortingOrder) {
    GameObject& cameraObject = engine.CreateGameObject("Main Camera");
    cameraObject.AddComponent<Transform>().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 2;  // 100 pixels a unit on a 400-pixel screen
    camera.backgroundColor = {0, 0, 0, 1};

    auto addSprite = [&](const char* name, Vector3 at, std::uint8_t r, std::uint8_t g, int order) -> SpriteRenderer& {
        GameObject& object = engine.CreateGameObject(name);
        object.AddComponent<Transform>().SetLocalPosition(at);
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.sprite = Sprite::Solid(name, r, g, 0);  // 1 pixel at 1 pixel a unit: one unit square
        sprite.sortingOrder = order;
        return sprite;
    };
    // The sprite created first has the higher sorting order, so creation order alone would put it
    // underneath. World x 0 is at pixel 100: Back covers x 50 to 149 and Front 100 to 199, and
    // they overlap from 100 to 149.
    addSprite("Front", {0.5f, 0, 0}, 0, 255, 1);
    addSprite("Back", {0, 0, 0}, 255, 0, 0);
    AddImage("Overlay", 0, 0, 20, 400, {0, 0, 1, 1});
    Render();
    EXPECT_EQ(At(100 - 40, 200), Red);         // the back sprite, left of the front one
    EXPECT_EQ(At(100 + 10, 200), 0x00FF00FF);  // the front one covers the overlap
    EXPECT_EQ(At(100 + 99, 200), 0x00FF00FF);
    EXPECT_EQ(At(100 - 51, 200), Black);
    EXPECT_EQ(At(10, 200), 0x0000FFFF);  // the canvas draws over the world
}

TEST_F(RenderTest, AMaskClipsItsChildrenAndAnInverseStencilDrawsOnlyOutside) {
    RectTransform& window = AddRect("Window", 50, 50, 50, 50);
    window.GetGameObject().AddComponent<Image>().color = {0, 0, 1, 1};
    // Hides the mask's own blue but leaves its 50 by 50 shape in force, as the red count of 2500
    // shows.
    window.GetGameObject().AddComponent<Mask>().showMaskGraphic = false;
    RectTransform& inside = AddRect(window.GetGameObject(), "Inside", -50, -50, 200, 200);
    inside.GetGameObject().AddComponent<Image>().color = {1, 0, 0, 1};
    Render();
    EXPECT_EQ(Painted(0, 0, 200, 400), 50 * 50);
    EXPECT_EQ(At(75, 75), Red);

    auto inverse = std::make_shared<Material>("inverse");
    inverse->SetInt("_StencilComp", static_cast<int>(StencilCompare::NotEqual));
    // With the stencil test inverted the same child paints 40000 - 2500 = 37500 pixels and leaves
    // the window as a black hole.
    inside.GetComponent<Image>()->material = inverse;
    Render();
    EXPECT_EQ(At(75, 75), Black);
    EXPECT_EQ(At(10, 10), Red);
    EXPECT_EQ(Painted(0, 0, 200, 400), 200 * 200 - 50 * 50);
}

TEST_F(RenderTest, AMissingOrCorruptSpriteFileWarnsOnceAndDrawsAPlaceholder) {
    std::string corrupt = TempPath("corrupt.png");
    // The signature is right and the rest is not, so the failure comes from the contents. The
    // temporary stream closes at the end of the statement, which writes the bytes out before the
    // first frame reads them.
    std::ofstream(corrupt, std::ios::binary) << "\x89PNG\r\n\x1a\nnot really";
    Image& missing = AddImage("Missing", 0, 0, 80, 80, Color::White());
    missing.sprite = Sprite::FromFile("missing", TempPath("does-not-exist.png"));
    Image& broken = AddImage("Broken", 100, 0, 80, 80, Color::White());
    broken.sprite = Sprite::FromFile("broken", corrupt);
    Render();
    // A second frame shows that the two files warn once each, not once a frame.
    Render();
    EXPECT_EQ(log->Count(LogLevel::Warning), 2u);
    EXPECT_EQ(At(5, 75), 0xFF00FFFF);  // magenta and black squares
    EXPECT_EQ(At(5, 5), Black);
    EXPECT_EQ(At(105, 75), 0xFF00FFFF);
    std::remove(corrupt.c_str());
}

TEST_F(RenderTest, ASpriteFileIsDecodedOnceAndDrawnFromItsPixels) {
    RgbaImage picture(2, 2);
    picture.Fill(0, 255, 0);
    std::string path = TempPath("green.png");
    Png::WriteFile(path, picture);
    Image& shown = AddImage("Picture", 0, 0, 40, 40, Color::White());
    shown.sprite = Sprite::FromFile("green", path);
    Render();
    EXPECT_EQ(At(20, 20), 0x00FF00FF);
    ASSERT_TRUE(shown.sprite->pixels);
    EXPECT_EQ(shown.sprite->Width(), 2);
    std::filesystem::remove(path);
    Render();  // drawn from the decoded pixels, not the file
    EXPECT_EQ(At(20, 20), 0x00FF00FF);
    EXPECT_EQ(log->Count(LogLevel::Warning), 0u);
}

TEST_F(RenderTest, AScreenshotRoundTripsThroughPng) {
    AddImage("Panel", 10, 10, 30, 30, {1, 0.5f, 0, 1});
    Render();
    std::string path = TempPath("shot.png");
    Png::WriteFile(path, image);
    SpritePixels read = Png::ReadFile(path);
    EXPECT_EQ(read.width, image.Width());
    EXPECT_EQ(read.height, image.Height());
    EXPECT_EQ(read.rgba, image.Pixels());
    std::filesystem::remove(path);
    EXPECT_THROW(Png::ReadFile(path), Runtime::FileNotFoundException);
    EXPECT_THROW(Png::Decode(std::vector<std::uint8_t>{1, 2, 3}), Runtime::FormatException);
    EXPECT_THROW(Png::WriteFile("/nonexistent-dir/shot.png", image), Runtime::IOException);
}

TEST(RenderWithoutFontTest, AMissingFontIsOneErrorAndTextIsSkipped) {
    UiScene scene;
    SoftwareRenderer renderer(FontFiles{"/nonexistent/font.ttf", "/nonexistent/bold.ttf"});
    renderer.AttachTo(scene.engine);
    EXPECT_FALSE(renderer.Text().HasFont());
    RectTransform& rect = UiScene::AddRect(*scene.canvasObject, "Label", 0, 0, 200, 50);
    auto& label = rect.GetGameObject().AddComponent<Label>();
    label.SetText("Hello");
    EXPECT_GT(label.PreferredWidth(), 0);  // estimated
    UiScene::AddRect(*scene.canvasObject, "Image", 0, 100, 10, 10).GetGameObject().AddComponent<Image>();
    RgbaImage image;
    for (int i = 0; i < 3; ++i) {
        scene.Step();
        renderer.Render(scene.engine, image);
    }
    // Three frames and two unusable paths still make one error, and it names the first path.
    EXPECT_EQ(scene.log->Count(LogLevel::Error), 1u);
    EXPECT_NE(scene.log->Messages(LogLevel::Error).at(0).find("/nonexistent/font.ttf"), std::string::npos);
    // The image is drawn although the text is not; y 105 upward is row 294 here. Its colour was
    // left unset, so this also pins the default of opaque white.
    EXPECT_EQ(image.Rgba32At(5, 399 - 105), 0xFFFFFFFF);
    EXPECT_EQ(image.Rgba32At(50, 399 - 25), Black);
}

}  // namespace
}  // namespace Platform::Engine::Render

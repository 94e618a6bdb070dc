/*
 * Checks that a button presenter paints the colours of a palette onto images and a gradient. The
 * fixture puts an image, a gradient and the presenter on one object, adds two child images and
 * hands each image to one role. A test sets a palette on the presenter's model, then steps one
 * frame or calls validation, and only after that compares colours.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game_presentation/palettes/ApplyButtonColorPalette.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "toolkit/palettes/ShadedColorConfig.h"

namespace Halvex::Cragwight::ColorPalettes {
namespace {

using Halvex::ColorPalettes::ShadedColor;
using Halvex::ColorPalettes::ShadedColorConfig;
using Platform::Engine::Color;
using Platform::Engine::Handle;

// Members are initialised in the order they are declared: the button needs the engine, and the
// components need the button, so the order must stay.
class ApplyButtonColorPaletteTest : public ::testing::Test {
protected:
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    Platform::Engine::GameObject& button = engine.CreateGameObject("Button");
    Platform::Engine::Image& base = button.AddComponent<Platform::Engine::Image>();
    Platform::Engine::Image& caption = button.CreateChild("Caption").AddComponent<Platform::Engine::Image>();
    Platform::Engine::Image& bevel = button.CreateChild("Bevel").AddComponent<Platform::Engine::Image>();
    Platform::Engine::UIGradient& gradient = button.AddComponent<Platform::Engine::UIGradient>();
    ApplyButtonColorPalette& presenter = button.AddComponent<ApplyButtonColorPalette>();

    void SetUp() override {
        // Black is neither white nor one of the shades used below, so an image that was never
        // painted fails the comparisons.
        for (auto* image : {&base, &caption, &bevel}) image->color = Color{0, 0, 0, 1};
        presenter.baseGraphics = {Handle<Platform::Engine::Graphic>(base)};
        presenter.contentGraphics = {Handle<Platform::Engine::Graphic>(caption)};
        presenter.bevelGraphics = {Handle<Platform::Engine::Graphic>(bevel)};
    }
};

// All four roles share one config and differ only in the shade they ask for, so two roles mixed up
// would show as a wrong colour.
TEST_F(ApplyButtonColorPaletteTest, EachRoleTakesItsShadeAndTheGradientRunsFromBaseToGradient) {
    auto amber = std::make_shared<ShadedColorConfig>();
    amber->Set(ShadedColor::ShadeType::Shade500, Color{1, 0.5f, 0, 1});
    amber->Set(ShadedColor::ShadeType::Shade900, Color{0.4f, 0.2f, 0, 1});
    amber->Set(ShadedColor::ShadeType::Shade50, Color{1, 1, 0.9f, 1});
    amber->Set(ShadedColor::ShadeType::Shade700, Color{0.7f, 0.3f, 0, 1});
    auto palette = std::make_shared<ButtonColorPalette>();
    palette->Base = {amber, ShadedColor::ShadeType::Shade500};
    palette->Content = {amber, ShadedColor::ShadeType::Shade50};
    palette->Bevel = {amber, ShadedColor::ShadeType::Shade900};
    palette->Gradient = {amber, ShadedColor::ShadeType::Shade700};
    presenter.gradients = {Handle<Platform::Engine::UIGradient>(gradient)};

    presenter.Model()->Set(palette);
    engine.Step(1.0f / 60);

    EXPECT_EQ(base.color, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(caption.color, (Color{1, 1, 0.9f, 1}));
    EXPECT_EQ(bevel.color, (Color{0.4f, 0.2f, 0, 1}));
    EXPECT_EQ(gradient.color1, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(gradient.color2, (Color{0.7f, 0.3f, 0, 1}));
    // An exact count, so an extra rise of the gradient's version fails as well as a missing one.
    EXPECT_EQ(gradient.Version(), 2u);
}

// Shades without a palette are white; a button without gradients, or with a
// handle whose target is gone, is painted without error.
TEST_F(ApplyButtonColorPaletteTest, APaletteWithoutColoursPaintsEverythingWhite) {
    // The list holds one handle without a target, so the presenter meets an empty handle and not
    // just an empty list.
    presenter.gradients = {Handle<Platform::Engine::UIGradient>()};
    presenter.Model()->Set(std::make_shared<ButtonColorPalette>());
    engine.Step(1.0f / 60);
    for (auto* image : {&base, &caption, &bevel}) EXPECT_EQ(image->color, Color::White());
}

TEST_F(ApplyButtonColorPaletteTest, ValidationAppliesTheAssignedPaletteAtOnce) {
    engine.Step(1.0f / 60);
    auto palette = std::make_shared<ButtonColorPalette>();
    presenter.Model()->Set(palette);
    // Black goes back on after the palette is set, and no frame follows, so the white below can
    // only come from OnValidate.
    base.color = Color{0, 0, 0, 1};
    presenter.OnValidate();
    EXPECT_EQ(base.color, Color::White());
}

}  // namespace
}  // namespace Halvex::Cragwight::ColorPalettes

/*
 * Tests colour palettes from data file to screen. A palette config holds ten shades, a shaded
 * colour pairs a palette with a shade name and resolves by lookup, and a reactive colour can
 * switch either part at once or over time. Bindings and the UI component carry the reactive colour
 * on to graphics, sprites and materials. Tweens advance when the engine is stepped, so the
 * animated tests step by fixed fractions of a second and compare exact intermediate colours.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadException.h"
#include "platform/assets/FieldReader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Material.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/runtime/Exceptions.h"
#include "toolkit/palettes/ApplyShadedColorToUIGraphics.h"
#include "toolkit/palettes/ColorPaletteKinds.h"
#include "toolkit/palettes/ReactiveShadedColor.h"
#include "toolkit/palettes/ShadedColorConfig.h"

namespace {

using namespace Halvex::ColorPalettes;
using Platform::Engine::Color;
using Shade = ShadedColor::ShadeType;

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

// Sets two of the ten shades; the other eight stay white, so a lookup of the wrong shade shows up
// as white.
std::shared_ptr<ShadedColorConfig> Palette(Color s100, Color s500) {
    auto palette = std::make_shared<ShadedColorConfig>();
    palette->Set(Shade::Shade100, s100);
    palette->Set(Shade::Shade500, s500);
    return palette;
}

TEST(ShadedColorConfig, TenAuthoredShadesReadFromData) {
    Platform::Assets::AssetDatabase database;
    RegisterColorPaletteKinds(database.Kinds());
    // The object is left open here; the loop appends the shades and the closing brace is added at
    // the load.
    std::string json = R"({"kind": "ShadedColorConfig", "SortIndex": 3)";
    const char* names[] = {"Shade50",  "Shade100", "Shade200", "Shade300", "Shade400",
                           "Shade500", "Shade600", "Shade700", "Shade800", "Shade900"};
    // Gives each shade its own red value, so Shade700 at index 7 gets 0.7. A shade read into the
    // wrong slot then fails under its own name.
    for (int i = 0; i < 10; ++i)
        json += std::string(", \"") + names[i] + "\": {\"r\": " + std::to_string(i / 10.0) +
                ", \"g\": 0, \"b\": 1, \"a\": 1}";
    database.LoadFromString("palettes/Stone", json + "}");
    auto palette = database.Get<ShadedColorConfig>("palettes/Stone");
    EXPECT_EQ(palette->SortIndex(), 3);
    for (int i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ(palette->Get(static_cast<Shade>(i)).r, static_cast<float>(i / 10.0)) << names[i];
    EXPECT_EQ(palette->Shade900(), palette->Get(Shade::Shade900));

    database.LoadFromString("palettes/Plain", R"({"kind": "ShadedColorConfig"})");
    EXPECT_EQ(database.Get<ShadedColorConfig>("palettes/Plain")->Shade300(), Color::White())
        << "unset shades are white";
    // A shade may be left out altogether, but one that is present with missing channels fails the
    // load.
    EXPECT_THROW(database.LoadFromString("palettes/Bad", R"({"kind": "ShadedColorConfig", "Shade50": {"r": 1}})"),
                 Platform::Assets::AssetLoadException);
}

// A minimal asset with one required colour field, which lets the tests read a shaded colour
// through the real loading path.
class ShadedColorHolder final : public Platform::Assets::Asset {
public:
    void Read(Platform::Assets::FieldReader& reader) override { reader.ReadRequired("color", color); }
    ShadedColor color;
};

TEST(ShadedColor, ReadsItsPaletteReferenceAndShadeName) {
    Platform::Assets::AssetDatabase database;
    RegisterColorPaletteKinds(database.Kinds());
    database.Kinds().Register<ShadedColorHolder>("ShadedColorHolder");
    database.LoadFromString("palettes/Sea",
                            R"({"kind": "ShadedColorConfig", "Shade700": {"r": 0, "g": 0.5, "b": 1, "a": 1}})");
    database.LoadFromString("widgets/Button", R"({"kind": "ShadedColorHolder",
        "color": {"Config": {"ref": "palettes/Sea"}, "Shade": "Shade700"}})");
    auto holder = database.Get<ShadedColorHolder>("widgets/Button");
    // Compares pointers: the reference resolves to the same palette object that the database hands
    // out.
    EXPECT_EQ(holder->color.Config, database.Get<ShadedColorConfig>("palettes/Sea"));
    EXPECT_EQ(holder->color.Value(), Color(0, 0.5f, 1, 1));
    // An unknown shade name fails the load rather than falling back to a default shade.
    EXPECT_THROW(
        database.LoadFromString("widgets/Bad", R"({"kind": "ShadedColorHolder", "color": {"Shade": "Shade1000"}})"),
        Platform::Assets::AssetLoadException);
}

TEST(ShadedColorConfig, AShadeOutsideTheTenIsRefusedNamingTheParameter) {
    ShadedColorConfig palette;
    // Valid indices run from 0 to 9, so -1 and 10 sit just outside each end.
    for (int bad : {-1, 10, 99}) {
        try {
            palette.Get(static_cast<Shade>(bad));
            FAIL() << bad;
        } catch (const Platform::Runtime::ArgumentOutOfRangeException& error) {
            std::string message = error.what();
            EXPECT_NE(message.find("'shade'"), std::string::npos) << message;
            EXPECT_NE(message.find(std::to_string(bad)), std::string::npos) << message;
        }
    }
}

TEST(ShadedColor, ResolvesByLookupAndIsWhiteWithoutAPalette) {
    auto palette = Palette(Red, Blue);
    EXPECT_EQ(ShadedColor(palette, Shade::Shade500).Value(), Blue);
    EXPECT_EQ(ShadedColor(nullptr, Shade::Shade500).Value(), Color::White());
    EXPECT_EQ(ShadedColor().Value(), Color::White());
}

// The engine drives the tweens. The two palettes differ in both Shade100 and Shade500, so a switch
// of palette or of shade changes the colour.
struct PaletteFixture : ::testing::Test {
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    std::shared_ptr<ShadedColorConfig> warm = Palette(Red, Color(1, 1, 0, 1));
    std::shared_ptr<ShadedColorConfig> cold = Palette(Color(0, 1, 1, 1), Blue);
};

TEST_F(PaletteFixture, ImmediateSwitchesKeepWhatTheyDoNotName) {
    ReactiveShadedColor color(ShadedColor(warm, Shade::Shade100));
    EXPECT_EQ(color.Color().Value(), Red);
    // Without a duration the switch is immediate and the returned task is already complete.
    EXPECT_TRUE(color.Set(Shade::Shade500).IsCompletedSuccessfully());
    EXPECT_EQ(color.Color().Value(), Color(1, 1, 0, 1));
    color.Set(cold).Forget();
    EXPECT_EQ(color.Color().Value(), Blue) << "the stored shade is kept";
    // Removing the palette turns the colour white.
    color.Set(nullptr).Forget();
    EXPECT_EQ(color.Color().Value(), Color::White()) << "no palette: white";
    color.Set(warm, Shade::Shade100, 0).Forget();
    EXPECT_EQ(color.Color().Value(), Red);
    // The refusal is thrown by the call itself, not delivered through the returned task.
    EXPECT_THROW(color.Set(static_cast<Shade>(12)), Platform::Runtime::ArgumentOutOfRangeException);
    EXPECT_EQ(color.Shade(), Shade::Shade100) << "a refused shade changes nothing";
}

TEST_F(PaletteFixture, AnimatedSwitchIsALinearTweenInScaledTime) {
    ReactiveShadedColor color(ShadedColor(warm, Shade::Shade100));
    auto& graphic = engine.CreateGameObject("button").AddComponent<Platform::Engine::Graphic>();
    auto binding = color.Bind(graphic);
    EXPECT_EQ(graphic.color, Red) << "bound: the current colour at once";

    auto arrived = color.Set(cold, Shade::Shade500, 1.0f);
    EXPECT_FALSE(arrived.IsCompleted());
    // The target palette is reported at once, while the colour itself is still on its way.
    EXPECT_EQ(color.Config(), cold);
    engine.Step(0.25f);
    // Red (1, 0, 0) to blue (0, 0, 1) after a quarter of the one second: red is 1 - 0.25 = 0.75
    // and blue is 0.25.
    EXPECT_EQ(graphic.color, Color(0.75f, 0, 0.25f, 1));
    // With a time scale of 0 the next two steps add nothing to the tween, so the colour must hold.
    engine.Time().SetTimeScale(0);
    engine.Step(0.25f);
    engine.Step(0.25f);
    EXPECT_EQ(graphic.color, Color(0.75f, 0, 0.25f, 1));
    engine.Time().SetTimeScale(1);
    engine.Step(0.25f);
    engine.Step(0.25f);
    // Elapsed scaled time is now 0.25 + 0.25 + 0.25 = 0.75, the two frozen steps not counting.
    EXPECT_EQ(graphic.color, Color(0.25f, 0, 0.75f, 1));
    EXPECT_FALSE(arrived.IsCompleted());
    engine.Step(0.25f);
    EXPECT_EQ(graphic.color, Blue);
    EXPECT_TRUE(arrived.IsCompletedSuccessfully());

    // The colour goes on to warm's Shade500, but the graphic keeps the last value written before
    // the binding ended.
    binding->Dispose();
    color.Set(warm, 0).Forget();
    EXPECT_EQ(graphic.color, Blue) << "an ended binding writes nothing";
}

// Two bindings of different kinds, a material and a sprite, follow one colour, so both must show
// the same tween.
TEST_F(PaletteFixture, ASecondSetStopsTheFirstTweenAndStartsFromTheColourReached) {
    ReactiveShadedColor color(ShadedColor(warm, Shade::Shade100));
    auto material = std::make_shared<Platform::Engine::Material>();
    auto& sprite = engine.CreateGameObject("sprite").AddComponent<Platform::Engine::SpriteRenderer>();
    auto a = color.Bind(material);
    auto b = color.Bind(sprite);

    auto first = color.Set(cold, Shade::Shade500, 1.0f);  // red -> blue
    engine.Step(0.5f);
    EXPECT_EQ(material->MainColor(), Color(0.5f, 0, 0.5f, 1));
    auto second = color.Set(warm, Shade::Shade100, 1.0f);  // back to red, from half way
    // Anyone awaiting the replaced tween is released with success, not left waiting or cancelled.
    EXPECT_TRUE(first.IsCompletedSuccessfully()) << "the stopped tween's task ends with it";
    EXPECT_FALSE(second.IsCompleted());
    engine.Step(0.5f);
    // The second tween runs from (0.5, 0, 0.5) to red, so half way red is 0.5 + 0.5 * 0.5 = 0.75
    // and blue is 0.25. Starting from blue instead would give (0.5, 0, 0.5).
    EXPECT_EQ(sprite.color, Color(0.75f, 0, 0.25f, 1));
    engine.Step(0.5f);
    EXPECT_EQ(sprite.color, Red);
    EXPECT_EQ(material->MainColor(), Red);
    EXPECT_TRUE(second.IsCompletedSuccessfully());

    // An immediate set also stops a running tween.
    color.Set(cold, 1.0f).Forget();
    engine.Step(0.5f);
    // The target is already cold's Shade100, so this jumps from half way straight to (0, 1, 1).
    // The further step shows that no old tween still writes.
    color.Set(Shade::Shade100).Forget();
    engine.Step(0.5f);
    EXPECT_EQ(color.Color().Value(), Color(0, 1, 1, 1));
}

TEST_F(PaletteFixture, DestroyingTheColourWhileItsTweenRunsIsSafe) {
    auto color = std::make_unique<ReactiveShadedColor>(ShadedColor(warm, Shade::Shade100));
    // The task is kept apart from the colour, so it can still be asked for its state after the
    // colour is gone.
    auto task = color->Set(cold, 1.0f);
    engine.Step(0.25f);
    color.reset();
    // Steps past the destruction while the tween would still have 0.75 seconds to run; the step
    // must not touch the destroyed colour, and the task must end as completed.
    engine.Step(0.25f);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(PaletteFixture, ApplyToUIGraphicsPushesTheColourOnceReactiveColorIsRead) {
    auto& object = engine.CreateGameObject("label");
    auto& own = object.AddComponent<Platform::Engine::Graphic>();
    auto& apply = object.AddComponent<ApplyShadedColorToUIGraphics>();
    apply.color = ShadedColor(warm, Shade::Shade500);
    // Reset collects the graphic on the component's own object, which is why it is added before
    // this call; the graphic of another object is appended by hand below.
    apply.Reset();
    ASSERT_EQ(apply.graphics.size(), 1u);
    auto& other = engine.CreateGameObject("other").AddComponent<Platform::Engine::Graphic>();
    apply.graphics.emplace_back(&other);

    engine.Step(0.1f);
    EXPECT_EQ(own.color, Color::White()) << "nothing is applied until ReactiveColor is read";
    // Validation pushes the current colour field to the listed graphics directly, without
    // ReactiveColor having been read.
    apply.OnValidate();
    EXPECT_EQ(other.color, Color(1, 1, 0, 1));

    apply.color = ShadedColor(cold, Shade::Shade100);
    // The first read takes up the colour field as it stands now and applies it at once; later
    // reads return the same object.
    ReactiveShadedColor& reactive = apply.ReactiveColor();
    EXPECT_EQ(&apply.ReactiveColor(), &reactive);
    EXPECT_EQ(own.color, Color(0, 1, 1, 1));
    // The reactive colour keeps the cold palette, whose Shade500 is blue, and passes the change to
    // both graphics.
    reactive.Set(Shade::Shade500).Forget();
    EXPECT_EQ(own.color, Blue);
    EXPECT_EQ(other.color, Blue);

    // The list still has its entry for the destroyed graphic, so the next change has to pass over
    // it and still reach the remaining one.
    engine.DestroyImmediate(other.GetGameObject());
    reactive.Set(warm, 0).Forget();
    EXPECT_EQ(own.color, Color(1, 1, 0, 1)) << "a destroyed graphic is skipped";
}

}  // namespace

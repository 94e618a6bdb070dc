/*
 * Checks how an item id, a format and an amount become label text, how configured colours and
 * icons reach images, and how configs are built, looked up and loaded from JSON. Most tests share
 * a fixture whose provider holds two configs and writes into one text view, which the test reads
 * back after a step. Amounts come as plain values, as items or as reactive properties, and the
 * counts of flying-icon controllers may be taken off them. Where a Present call follows changing
 * values, the handle it returns must be kept for as long as the label should update.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "inventory/items/SimpleInventoryItem.h"
#include "inventory/items/StackableInventoryItem.h"
#include "inventory/presentation/InventoryItemPresentationConfigReactiveAsset.h"
#include "inventory/presentation/InventoryItemPresentationProvider.h"
#include "inventory/presentation/InventoryPresentationKinds.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/Exceptions.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Halvex::Inventory {
namespace {

using Platform::Engine::Color;
using Platform::Reactive::ReactiveProperty;

// A counter's books of icons in flight, set by the test.
class FakeFlyingIcons final : public FlyingIcons::IFlyingIconsController {
public:
    // Tests stand in for bursts by setting this count directly: raising it puts icons in flight
    // and lowering it lands them, because the burst methods below leave it alone.
    ReactiveProperty<std::int32_t> outstanding{0};
    Platform::Reactive::IReadOnlyReactiveProperty<std::int32_t>& OutstandingCount() override { return outstanding; }
    void AddConsumer(FlyingIcons::IFlyingIconsBurstConsumer&) override {}
    void RemoveConsumer(FlyingIcons::IFlyingIconsBurstConsumer&) override {}
    void Burst(Platform::Engine::Vector3, std::int32_t, std::int32_t) override {}
    Platform::Tasks::Task<void> BurstAsync(Platform::Engine::Vector3, std::int32_t, std::int32_t) override {
        co_return;
    }
};

// Members are initialised in the order they are declared, and several depend on that: the configs
// go into the vector, the vector into the provider, the label into the view, and the icons into
// the controller list.
struct PresentationFixture : Platform::Engine::Testing::EngineFixture, ::testing::Test {
    std::shared_ptr<InventoryItemPresentationConfig> coin = InventoryItemPresentationConfig::Builder()
                                                                .SetTypeId("soft-currency")
                                                                .SetSingular("Coin")
                                                                .SetPlural("Coins")
                                                                .SetTextSpriteTag("<sprite=0>")
                                                                .Build();
    std::shared_ptr<InventoryItemPresentationConfig> ruby = InventoryItemPresentationConfig::Builder()
                                                                .SetTypeId("currency-1")
                                                                .SetSingular("Ruby")
                                                                .SetPlural("Rubies {sprite}")
                                                                .SetTextSpriteTag("<sprite=1>")
                                                                .SetDoNotPresentNegativeAmount(true)
                                                                .SetPrimaryPresentationColor(Color(1, 0, 0, 1))
                                                                .SetSecondaryPresentationColor(Color(0, 0, 1, 0.5f))
                                                                .Build();
    std::vector<std::shared_ptr<InventoryItemPresentationConfig>> configs{coin, ruby};
    InventoryItemPresentationProvider provider{configs};

    Platform::Engine::GameObject& object = engine.CreateGameObject("Counter");
    Platform::Engine::Label& label = object.AddComponent<Platform::Engine::Label>();
    UI::TextView& view = [this]() -> UI::TextView& {
        auto& added = object.AddComponent<UI::TextView>();
        added.text = label;
        return added;
    }();

    std::shared_ptr<FakeFlyingIcons> icons = std::make_shared<FakeFlyingIcons>();
    FlyingIconsControllers oneCounter{icons};

    // Presents without flying icons and reads the view straight back, which works because the text
    // is written before Present returns. The returned handle is dropped, as a plain amount then
    // has nothing to follow.
    template <class T>
    std::string Text(const std::string& id, const std::string& format, T amount) {
        provider.Present(id, format, view, amount, nullptr);
        return view.GetText();
    }
};

TEST_F(PresentationFixture, TheNameIsSingularForExactlyOneAndPluralOtherwise) {
    EXPECT_EQ(Text("soft-currency", "{name}", 1), "Coin");
    EXPECT_EQ(Text("soft-currency", "{name}", 1.0f), "Coin");
    EXPECT_EQ(Text("soft-currency", "{name}", BigNumber(1)), "Coin");
    EXPECT_EQ(Text("soft-currency", "{name}", 0), "Coins");
    EXPECT_EQ(Text("soft-currency", "{name}", 2), "Coins");
    EXPECT_EQ(Text("soft-currency", "{name}", -1), "Coins");
    // The name is chosen from the amount before flooring: 1.5 would be written as 1 but is still
    // plural. The BigNumber below stands for 1k, so its leading 1 does not make it singular.
    EXPECT_EQ(Text("soft-currency", "{name}", 1.5f), "Coins");
    EXPECT_EQ(Text("soft-currency", "{name}", BigNumber(1, 1)), "Coins");
}

TEST_F(PresentationFixture, TheThreeTokensAreReplacedInOrderOverTheWholeText) {
    // A token may occur more than once, as the amount does in the third row, and text without
    // tokens passes through. 9999 is still written in full, while 12345 becomes 12.3k. Int amounts
    // come wrapped in mspace tags, so the expected texts carry them.
    struct Case {
        const char* format;
        std::int32_t amount;
        const char* id;
        const char* shown;
    } cases[] = {
        {"no tokens at all", 5, "soft-currency", "no tokens at all"},
        {"{amount} {sprite}", 3, "soft-currency", "<mspace=0.56em>3</mspace> <sprite=0>"},
        {"{amount} {name}, {amount}!", 2, "soft-currency",
         "<mspace=0.56em>2</mspace> Coins, <mspace=0.56em>2</mspace>!"},
        // A name that holds "{sprite}" gets the tag too.
        {"{name}", 4, "currency-1", "Rubies <sprite=1>"},
        {"{amount}", 12345, "soft-currency", "<mspace=0.56em>12.3k</mspace>"},
        {"{amount}", 9999, "soft-currency", "<mspace=0.56em>9999</mspace>"},
        {"{amount}", -5, "soft-currency", "<mspace=0.56em>-5</mspace>"},
        // DoNotPresentNegativeAmount writes 0 but names the amount itself.
        {"{amount} {name}", -5, "currency-1", "<mspace=0.56em>0</mspace> Rubies <sprite=1>"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(c.id, c.format, c.amount), c.shown) << c.format;
}

// Floats are floored and limited to the int range, then formatted like ints, whereas a BigNumber
// is formatted on its own and gets no mspace tags.
TEST_F(PresentationFixture, FloatAndBigNumberAmountsAreFlooredAndClampedNeverWrapped) {
    EXPECT_EQ(Text("soft-currency", "{amount} {name}", 0.5f), "<mspace=0.56em>0</mspace> Coins");
    EXPECT_EQ(Text("soft-currency", "{amount}", 9999.7f), "<mspace=0.56em>9999</mspace>");
    // Three billion is held at 2147483647, which in thousands is 2147483.647 and rounds to
    // 2147484k. The negative counterpart stops at -2147483648 and is written in full, without the
    // k.
    EXPECT_EQ(Text("soft-currency", "{amount}", 3e9f), "<mspace=0.56em>2147484k</mspace>");
    EXPECT_EQ(Text("soft-currency", "{amount}", -3e9f), "<mspace=0.56em>-2147483648</mspace>");
    EXPECT_EQ(Text("soft-currency", "{amount}", std::nanf("")), "<mspace=0.56em>0</mspace>");
    EXPECT_EQ(Text("currency-1", "{amount}", -0.5f), "<mspace=0.56em>0</mspace>");
    EXPECT_EQ(Text("currency-1", "{amount}", std::nanf("")), "<mspace=0.56em>0</mspace>");
    EXPECT_EQ(Text("soft-currency", "{amount}", BigNumber(999.7f)), "999");
    EXPECT_EQ(Text("soft-currency", "{amount}", BigNumber(1500)), "1.5k");
    EXPECT_EQ(Text("soft-currency", "{amount}", BigNumber(-7)), "-7");
    EXPECT_EQ(Text("currency-1", "{amount}", BigNumber(-7)), "0");
}

TEST_F(PresentationFixture, AnItemShowsItsStackAmountOrOneForAUniqueItem) {
    provider.Present(*StackableInventoryItem<std::int32_t>::Make("currency-1", 7), "{amount} {name}", view, nullptr);
    EXPECT_EQ(view.GetText(), "<mspace=0.56em>7</mspace> Rubies <sprite=1>");
    provider.Present(*StackableInventoryItem<BigNumber>::Make("soft-currency", BigNumber(2, 1)), "{amount}", view,
                     nullptr);
    EXPECT_EQ(view.GetText(), "2k");
    // A unique item counts as one, hence the singular, and its amount is not reduced by the
    // controllers even though they are passed: with five icons in flight the text still reads 1,
    // not -4.
    auto handle = provider.Present(SimpleInventoryItem("currency-1"), "{amount} {name}", view, &oneCounter);
    EXPECT_EQ(view.GetText(), "<mspace=0.56em>1</mspace> Ruby");
    icons->outstanding.SetValue(5);
    EXPECT_EQ(view.GetText(), "<mspace=0.56em>1</mspace> Ruby");
    handle->Dispose();
}

// With a controller list even a fixed amount stays live, because the label is rewritten when the
// count in flight changes: 100 less 30 is 70, then 90 with 10 left and 100 with none.
TEST_F(PresentationFixture, APlainAmountIsShownLessTheIconsStillInFlight) {
    icons->outstanding.SetValue(30);
    auto handle = provider.Present("soft-currency", "{amount}", view, 100, &oneCounter);
    EXPECT_EQ(view.GetText(), "<mspace=0.56em>70</mspace>");
    icons->outstanding.SetValue(10);
    EXPECT_EQ(view.GetText(), "<mspace=0.56em>90</mspace>");
    icons->outstanding.SetValue(0);
    EXPECT_EQ(view.GetText(), "<mspace=0.56em>100</mspace>");
    // This handle has to go before the view is reused; while alive it would write to the same
    // label on later count changes, such as the jump to 50 at the end of the test.
    handle->Dispose();

    // Several counters add up; an empty list or none shows the amount as it is.
    auto second = std::make_shared<FakeFlyingIcons>();
    second->outstanding.SetValue(2);
    icons->outstanding.SetValue(1);
    FlyingIconsControllers two{icons, second};
    auto both = provider.Present("soft-currency", "{amount}", view, BigNumber(10), &two);
    EXPECT_EQ(view.GetText(), "7");
    both->Dispose();
    FlyingIconsControllers none;
    provider.Present("soft-currency", "{amount}", view, 100, &none);
    EXPECT_EQ(view.GetText(), "<mspace=0.56em>100</mspace>");
    provider.Present("soft-currency", "{amount}", view, 100, nullptr);
    icons->outstanding.SetValue(50);
    EXPECT_EQ(view.GetText(), "<mspace=0.56em>100</mspace>");
}

// Two sources can rewrite the label here, and a change in either recomputes the text from the
// latest of both: 100, then 150, then 150 less 50.
TEST_F(PresentationFixture, ALiveAmountIsShownAsEachValueComesLessTheIconsInFlight) {
    auto amount = std::make_shared<ReactiveProperty<std::int32_t>>(100);
    auto handle = provider.Present("soft-currency", "{amount}", view, amount, &oneCounter);
    std::vector<std::string> shown{view.GetText()};
    amount->SetValue(150);
    shown.push_back(view.GetText());
    icons->outstanding.SetValue(50);
    shown.push_back(view.GetText());
    EXPECT_EQ(shown, (std::vector<std::string>{"<mspace=0.56em>100</mspace>", "<mspace=0.56em>150</mspace>",
                                               "<mspace=0.56em>100</mspace>"}));

    // Disposing stops every later update of the label.
    handle->Dispose();
    // If the subscriptions survived, these changes would write new texts: first 7 less 50, then
    // plain 7.
    amount->SetValue(7);
    icons->outstanding.SetValue(0);
    EXPECT_EQ(view.GetText(), "<mspace=0.56em>100</mspace>");

    // Without controllers the label follows the amount alone; dropping the
    // last handle ends it as well.
    auto floats = std::make_shared<ReactiveProperty<float>>(2.5f);
    {
        auto dropped = provider.Present("soft-currency", "{amount} {name}", view, floats, nullptr);
        EXPECT_EQ(view.GetText(), "<mspace=0.56em>2</mspace> Coins");
        floats->SetValue(1.0f);
        EXPECT_EQ(view.GetText(), "<mspace=0.56em>1</mspace> Coin");
    }
    floats->SetValue(5.0f);
    EXPECT_EQ(view.GetText(), "<mspace=0.56em>1</mspace> Coin");
}

// The result of -2147483643 less 10 lies below the int range, so the shown value has to stop at
// -2147483648; wrapping would turn it into a large positive number.
TEST_F(PresentationFixture, IntIconsInFlightSaturateRatherThanWrap) {
    icons->outstanding.SetValue(10);
    auto handle =
        provider.Present("soft-currency", "{amount}", view, std::numeric_limits<std::int32_t>::min() + 5, &oneCounter);
    EXPECT_EQ(view.GetText(), "<mspace=0.56em>-2147483648</mspace>");
}

// The tests above present int, float and BigNumber amounts. The literal 1.0 is a double, so it is
// refused, and so is a reactive property of doubles.
TEST_F(PresentationFixture, AnotherAmountTypeIsNotImplemented) {
    EXPECT_THROW(provider.Present("soft-currency", "{amount}", view, 1.0, nullptr),
                 Platform::Runtime::NotImplementedException);
    auto doubles = std::make_shared<ReactiveProperty<double>>(1.0);
    EXPECT_THROW(provider.Present("soft-currency", "{amount}", view, doubles, nullptr),
                 Platform::Runtime::NotImplementedException);
}

TEST_F(PresentationFixture, GraphicsAreTintedWithThePrimaryAndSecondaryColours) {
    auto& a = engine.CreateGameObject("A").AddComponent<Platform::Engine::Image>();
    auto& b = engine.CreateGameObject("B").AddComponent<Platform::Engine::Image>();
    // A null entry in a list must be passed over, leaving the other graphics tinted.
    PresentationGraphics primary{a}, secondary{b, nullptr};
    provider.Present(*StackableInventoryItem<std::int32_t>::Make("currency-1", 1), &primary, &secondary);
    EXPECT_EQ(a.color, Color(1, 0, 0, 1));
    EXPECT_EQ(b.color, Color(0, 0, 1, 0.5f));
    // The first list is the primary one, so passing null there and the image second gives it the
    // coin's secondary colour. The coin sets none, and an unset colour is clear, which replaces
    // the red from before.
    provider.Present("soft-currency", nullptr, &primary);
    EXPECT_EQ(a.color, Color::Clear());
    // Null lists are skipped without looking up the config.
    EXPECT_NO_THROW(provider.Present("no-such-item", nullptr, nullptr));
}

TEST_F(PresentationFixture, TheIconIsTheVariantForTheImagesLargerSide) {
    auto small = Platform::Engine::Sprite::Solid("small", 1, 1, 1),
         large = Platform::Engine::Sprite::Solid("l", 1, 1, 1);
    std::vector<std::shared_ptr<InventoryItemPresentationConfig>> withIcon{
        InventoryItemPresentationConfig::Builder()
            .SetTypeId("gem")
            .SetSprite(UI::MipMappedSpriteConfig({{small, 0}, {large, 64}}))
            .Build()};
    InventoryItemPresentationProvider icons(withIcon);
    auto& imageObject = engine.CreateGameObject("Icon");
    // The sides are 32 and 80. The larger one passes the 64 set for the large sprite and selects
    // it, whereas going by the smaller one would pick the small sprite.
    imageObject.AddComponent<Platform::Engine::RectTransform>().SetSizeDelta({32, 80});
    auto& image = imageObject.AddComponent<Platform::Engine::Image>();
    icons.Present(SimpleInventoryItem("gem"), image);
    EXPECT_EQ(image.sprite, large);
}

TEST_F(PresentationFixture, ConfigsAreLookedUpByTypeIdAndMustBeUnique) {
    EXPECT_EQ(provider.GetConfig("currency-1"), ruby);
    EXPECT_EQ(provider.GetConfig(SimpleInventoryItem("soft-currency")), coin);
    EXPECT_THROW(provider.GetConfig("gem"), Platform::Runtime::KeyNotFoundException);
    EXPECT_THROW(provider.Present("gem", "{amount}", view, 1, nullptr), Platform::Runtime::KeyNotFoundException);
    // Both checks run in the provider's constructor: a repeated type id and a config without one
    // are refused before any lookup can happen.
    std::vector<std::shared_ptr<InventoryItemPresentationConfig>> twice{coin, coin};
    EXPECT_THROW(InventoryItemPresentationProvider{twice}, Platform::Runtime::ArgumentException);
    std::vector<std::shared_ptr<InventoryItemPresentationConfig>> unnamed{
        InventoryItemPresentationConfig::Builder().Build()};
    EXPECT_THROW(InventoryItemPresentationProvider{unnamed}, Platform::Runtime::ArgumentNullException);
}

TEST(InventoryItemPresentationConfig, TheBuilderStartsAfreshAfterEachBuild) {
    InventoryItemPresentationConfig::Builder builder;
    auto first = builder.SetTypeId("a").SetPlural("As").SetDoNotPresentNegativeAmount(true).Build();
    // Nothing set for the first config may carry over, so only the singular differs from the
    // defaults here. The first config keeps its own values after the second build.
    auto second = builder.SetSingular("B").Build();
    EXPECT_EQ(first->TypeId, "a");
    EXPECT_TRUE(first->DoNotPresentNegativeAmount);
    EXPECT_EQ(second->TypeId, "");
    EXPECT_EQ(second->Plural, "");
    EXPECT_EQ(second->Singular, "B");
    EXPECT_FALSE(second->DoNotPresentNegativeAmount);
    EXPECT_EQ(second->PrimaryPresentationColor, Color::Clear());
}

TEST(InventoryItemPresentationConfig, ConfigsAreAuthoredInlineAsTheValueOfTheirReactiveAsset) {
    Platform::Assets::AssetDatabase database;
    // The kinds must be registered before loading, since the JSON names them in its kind fields.
    // The path given here is the root that sprite files are resolved against.
    RegisterInventoryPresentationKinds(database.Kinds(), "/game/sprites");
    database.LoadFromString("presentation/SoftCurrency", R"({
        "kind": "InventoryItemPresentationConfigReactiveAsset", "Id": "soft-currency", "UseDefaultValue": true,
        "DefaultValue": {"kind": "InventoryItemPresentationConfig", "TypeId": "soft-currency",
            "Singular": "Coin", "Plural": "Coins", "TextSpriteTag": "<sprite=0>",
            "Sprite": {"sprites": [{"File": "icons/coin-small.png"}, {"File": "icons/coin.png", "MinPixelSize": 64}]},
            "DoNotPresentNegativeAmount": true,
            "PrimaryPresentationColor": {"r": 1, "g": 0.5, "b": 0, "a": 1}}})");
    auto config = database.Get<InventoryItemPresentationConfigReactiveAsset>("presentation/SoftCurrency")->Value();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Plural, "Coins");
    EXPECT_TRUE(config->DoNotPresentNegativeAmount);
    EXPECT_EQ(config->PrimaryPresentationColor, Color(1, 0.5f, 0, 1));
    EXPECT_EQ(config->SecondaryPresentationColor, Color::Clear());
    ASSERT_EQ(config->Sprite.sprites.size(), 2u);
    EXPECT_EQ(config->Sprite.sprites[1].Sprite->path, "/game/sprites/icons/coin.png");
    EXPECT_EQ(config->Sprite.sprites[1].MinPixelSize, 64.0f);

    // A separate database takes the failing text, whose inline config has a plural but no type id.
    // The error must come out of LoadFromString itself, not from a later Get.
    Platform::Assets::AssetDatabase broken;
    RegisterInventoryPresentationKinds(broken.Kinds(), "/game/sprites");
    EXPECT_THROW(broken.LoadFromString("p", R"({"kind": "InventoryItemPresentationConfigReactiveAsset",
        "DefaultValue": {"kind": "InventoryItemPresentationConfig", "Plural": "Coins"}})"),
                 Platform::Runtime::Exception);
}

}  // namespace
}  // namespace Halvex::Inventory

/*
 * Draws a complete shop offer off-screen, taps it with simulated clicks and checks labels, pixels,
 * held currencies and icon bursts. ShopScreen builds the model first, from requirements up to the
 * shop, and then the scene objects whose presenters show it. Its tests read the outcome through
 * helpers that look objects up by name or render a fresh picture. Requirements and their
 * presenters share one fake clock, while a countdown label moves on with the stepped frames.
 * RewardPresenters needs no screen: it attaches rewards to presenters directly and grants them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/FakeTimeProvider.h"
#include "inventory/shop/presenters/DailyPurchaseOptionRequirementPresenter.h"
#include "inventory/shop/presenters/ShopOfferAdPurchaseOptionPresenter.h"
#include "inventory/shop/presenters/ShopOfferFirstPurchaseIntCurrencyRewardPresenter.h"
#include "inventory/shop/presenters/ShopOfferFloatCurrencyPurchaseRewardPresenter.h"
#include "inventory/shop/presenters/ShopOfferFreePurchaseOptionPresenter.h"
#include "inventory/shop/presenters/ShopOfferIntCurrencyPurchaseOptionPresenter.h"
#include "inventory/shop/presenters/ShopOfferIntCurrencyPurchaseRewardPresenter.h"
#include "inventory/shop/presenters/ShopOfferPresenter.h"
#include "inventory/shop/presenters/ShopOfferViewPresenter.h"
#include "inventory/shop/presenters/TimedPurchaseOptionRequirementPresenter.h"
#include "inventory/shop/requirements/DailyPurchaseOptionRequirement.h"
#include "inventory/shop/requirements/TimedPurchaseOptionRequirement.h"
#include "inventory/shop/rewards/CurrencyPurchaseReward.h"
#include "inventory/shop/rewards/FirstPurchaseIntPurchaseReward.h"
#include "platform/engine/render/RgbaImage.h"
#include "platform/engine/render/SoftwareRenderer.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/reactive/ReactiveProperty.h"
#include "tests/inventory/presenters/PresenterTestSupport.h"
#include "tests/inventory/shop/offers/ShopFixture.h"
#include "tests/platform/engine/ui/UiScene.h"
#include "tests/platform/runtime/ZoneFixture.h"

namespace Halvex::Shop::Presentation {
namespace {

using Inventory::Testing::AssetOf;
using Inventory::Testing::FakeFlyingIcons;
using Inventory::Testing::PresentationKit;
using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::Runtime::DateTimeOffset;

// Packed as red, green, blue, alpha from the highest byte down, so an opaque colour ends in FF.
// Black is what a marker's place shows once the marker is hidden.
constexpr std::uint32_t Black = 0x000000FF;
constexpr std::uint32_t Red = 0xFF0000FF;
constexpr std::uint32_t Blue = 0x0000FFFF;
constexpr std::uint32_t Green = 0x00FF00FF;

// A whole offer on a 200 x 400 screen, drawn off-screen and tapped through
// the event system: a gem button (red, left) gated by a 30-minute timer, an
// ad button (blue, right) gated by a daily limit, a ruby reward, an opal
// reward with a first-purchase bonus, and a green "available" marker per
// requirement.
struct ShopScreen : Platform::Runtime::Testing::ZoneFixture, Platform::Engine::Testing::UiScene, Testing::ShopKit {
    // GoogleTest calls SetUp after the constructor, so the screen is already built when the zone
    // is set. The constructor's clock time therefore carries its own offset, and the zone is in
    // place before a test makes the purchase that starts the wait for local midnight.
    void SetUp() override {
        ZoneFixture::SetUp();
        SetZone(CentralEurope);
    }

    ShopScreen() {
        renderer.AttachTo(engine);
        clock->SetFakeNow(DateTimeOffset::Parse("2023-06-15T22:30:00+02:00"));
        // The default timestamps stand for no earlier purchase, so both requirements are open once
        // initialized. The timer then closes for 30 minutes after each successful use.
        timed = std::make_shared<TimedPurchaseOptionRequirement>(clock, 30.0f, DateTimeOffset());
        daily = std::make_shared<DailyPurchaseOptionRequirement>(clock, DateTimeOffset());
        // A requirement has to be initialized before it can report that it is fulfilled, so this
        // comes before the screen is built and shows its availability.
        timed->Initialize();
        daily->Initialize();
        gems = GemsOption(30, "bundle-gems", {timed});
        adOption = AdOption({daily});
        gems->Initialize();
        adOption->Initialize();
        // The reward is worth 100, plus 50 while the shared bonus flag is true. The first purchase
        // therefore grants 150 and clears the bonus.
        opals =
            std::make_shared<FirstPurchaseIntPurchaseReward>(inventory, "currency-2", 100, "bundle-opals", bonus, 50);
        opals->Initialize();
        rubies = std::make_shared<IntCurrencyPurchaseReward>(inventory, "currency-1", 5, "bundle-rubies");
        // Both options lead to the same two rewards. Rubies come before opals, and the icon bursts
        // are later expected in that order.
        offer = std::make_shared<ShopOfferController>("bundle", "Bundle", "gems", 0,
                                                      std::vector<PurchaseRewardPtr>{rubies, opals},
                                                      std::vector<PurchaseOptionPtr>{gems, adOption});
        shop = std::make_shared<ShopController>(std::vector<std::shared_ptr<ShopOfferController>>{offer});
        BuildScreen();
    }
    // A purchase can leave a requirement waiting to reopen. The destructor body runs before
    // members and base classes are destroyed, so those waits end while the engine and the clock
    // still exist.
    ~ShopScreen() override {
        timed->Dispose();
        daily->Dispose();
        opals->Dispose();
    }

    void BuildScreen() {
        GameObject& root = AddRect("Offer", 0, 0, 200, 400).GetGameObject();
        // The root stays inactive until the end of this method, so the presenters below do not
        // start on half-wired references. Anything added to the screen has to be connected before
        // SetActive(true).
        root.SetActive(false);
        auto& picker = root.AddComponent<ShopOfferPresenter>();
        auto& view = root.AddComponent<ShopOfferViewPresenter>();
        // The picker finds its offer by category and index, so "gems" and 0 must match the values
        // given to the ShopOfferController in the constructor. It then hands that offer to the
        // view.
        picker.shopController = AssetOf<IShopController>(shop);
        picker.categoryId = "gems";
        picker.indexInCategory = 0;
        picker.shopOfferPresenter = view;
        view.title = PresentationKit::MakeLabel(root, "Title");

        auto& gemButton = Button(root, "GemButton", 10, 300, Color(1, 0, 0, 1));
        gemPresenter = &gemButton.GetGameObject().AddComponent<ShopOfferIntCurrencyPurchaseOptionPresenter>();
        gemPresenter->Button = gemButton;
        // The "{amount}" format prints the bare number, such as "30". The ruby label below is
        // wired without a format and reads "5 Rubies".
        kit.Wire(gemPresenter->costPresenter, PresentationKit::MakeLabel(root, "Cost"), "{amount}");
        kit.Wire(gemPresenter->ownedPriceCurrencyPresenter, PresentationKit::MakeLabel(root, "Owned"), "{amount}");
        gemPresenter->flyingIconsControllers.push_back(AssetOf<FlyingIcons::IFlyingIconsController>(gemIcons));
        auto& adButton = Button(root, "AdButton", 110, 300, Color(0, 0, 1, 1));
        adPresenter = &adButton.GetGameObject().AddComponent<ShopOfferAdPurchaseOptionPresenter>();
        adPresenter->Button = adButton;
        // Listed ad first: each option still finds the presenter of its kind.
        view.optionPresenters = {*adPresenter, *gemPresenter};

        // Reward labels sit one level deeper than the title and the price labels, which is why
        // Text and Child search two levels.
        GameObject& rubyObject = root.CreateChild("Rubies");
        auto& rubyPresenter = rubyObject.AddComponent<ShopOfferIntCurrencyPurchaseRewardPresenter>();
        kit.Wire(rubyPresenter.rewardPresenter, PresentationKit::MakeLabel(rubyObject, "Label"));
        rubyPresenter.flyingIconsController = AssetOf<FlyingIcons::IFlyingIconsController>(rewardIcons);
        GameObject& opalObject = root.CreateChild("Opals");
        auto& opalPresenter = opalObject.AddComponent<ShopOfferFirstPurchaseIntCurrencyRewardPresenter>();
        opalPresenter.standardRewardTextView = PresentationKit::MakeLabel(opalObject, "Standard");
        opalPresenter.firstPurchaseBonusTextView = PresentationKit::MakeLabel(opalObject, "Bonus");
        opalPresenter.flyingIconsController = AssetOf<FlyingIcons::IFlyingIconsController>(rewardIcons);
        view.rewardPresenters = {rubyPresenter, opalPresenter};

        auto clockAsset = AssetOf<TimeProviders::ITimeProvider>(clock);
        auto& timedPresenter = root.AddComponent<TimedPurchaseOptionRequirementPresenter>();
        timedPresenter.isAvailableText = Marker(root, "TimedAvailable", 10, 200);
        timedPresenter.timeUntilAvailableText = Countdown(root, "TimedCountdown");
        timedPresenter.timeProvider = clockAsset;
        auto& dailyPresenter = root.AddComponent<DailyPurchaseOptionRequirementPresenter>();
        dailyPresenter.isAvailableText = Marker(root, "DailyAvailable", 110, 200);
        dailyPresenter.timeUntilAvailableText = Countdown(root, "DailyCountdown");
        dailyPresenter.timeProvider = clockAsset;
        view.requirementPresenters = {dailyPresenter, timedPresenter};

        // Text and Child search below this pointer, so it has to be set before a test uses either
        // of them.
        labels = &root;
        root.SetActive(true);
        Step();
    }

    Platform::Engine::Button& Button(GameObject& parent, const char* name, float x, float y, Color color) {
        // At 80 by 40 units, the gem button at (10, 300) has its centre at (50, 320) and the ad
        // button at (110, 300) has it at (150, 320). The tap helpers and the pixel checks use
        // those points, so moving a button means changing them too.
        Platform::Engine::RectTransform& rect = AddRect(parent, name, x, y, 80, 40);
        auto& image = rect.GetGameObject().AddComponent<Platform::Engine::Image>();
        image.color = color;
        return rect.GetGameObject().AddComponent<Platform::Engine::Button>();
    }
    GameObject& Marker(GameObject& parent, const char* name, float x, float y) {
        Platform::Engine::RectTransform& rect = AddRect(parent, name, x, y, 20, 20);
        auto& image = rect.GetGameObject().AddComponent<Platform::Engine::Image>();
        image.color = Color(0, 1, 0, 1);
        // A marker is there to be seen, not tapped, so it is kept out of the event system's hit
        // test.
        image.raycastTarget = false;
        return rect.GetGameObject();
    }
    UI::TimeSpanView& Countdown(GameObject& parent, const char* name) {
        GameObject& object = parent.CreateChild(name);
        auto& label = object.AddComponent<Platform::Engine::Label>();
        auto& view = object.AddComponent<UI::TimeSpanView>();
        view.text = label;
        view.autoTickDown = true;
        return view;
    }

    std::string Text(const char* path) {
        for (std::size_t i = 0; i < labels->ChildCount(); ++i) {
            GameObject& child = labels->Child(i);
            if (child.Name() == path) return PresentationKit::TextOf(*child.GetComponent<UI::TextViewBase>());
            for (std::size_t j = 0; j < child.ChildCount(); ++j)
                if (child.Child(j).Name() == path)
                    return PresentationKit::TextOf(*child.Child(j).GetComponent<UI::TextViewBase>());
        }
        return "<none>";
    }
    // Finds hidden objects as well, which lets a test ask whether a countdown or the bonus label
    // is active. Direct children are all tried before the second level, and an unknown name throws
    // with that name as the message.
    GameObject& Child(const char* name) {
        for (std::size_t i = 0; i < labels->ChildCount(); ++i)
            if (labels->Child(i).Name() == name) return labels->Child(i);
        for (std::size_t i = 0; i < labels->ChildCount(); ++i)
            for (std::size_t j = 0; j < labels->Child(i).ChildCount(); ++j)
                if (labels->Child(i).Child(j).Name() == name) return labels->Child(i).Child(j);
        throw std::runtime_error(name);
    }
    std::uint32_t PixelAt(int x, int y) {
        renderer.Render(engine, picture);
        // Positions count y upwards from the bottom, as the clicks do, while picture rows count
        // from the top. On the 400-high screen y = 320 becomes row 400 - 1 - 320 = 79.
        return picture.Rgba32At(x, picture.Height() - 1 - y);
    }
    void TapGems() { Click({50, 320}); }
    void TapAd() { Click({150, 320}); }
    // Counts requests to show the ad, including those that fail, so an unchanged count proves that
    // a tap never reached the ad provider.
    int AdShows() {
        return static_cast<int>(std::count(adProvider->journal.begin(), adProvider->journal.end(), "show unit-shop"));
    }

    Platform::Engine::Render::SoftwareRenderer renderer;
    Platform::Engine::Render::RgbaImage picture;
    PresentationKit kit;
    std::shared_ptr<TimeProviders::FakeTimeProvider> clock = std::make_shared<TimeProviders::FakeTimeProvider>();
    std::shared_ptr<TimedPurchaseOptionRequirement> timed;
    std::shared_ptr<DailyPurchaseOptionRequirement> daily;
    std::shared_ptr<CurrencyPurchaseOption<std::int32_t>> gems;
    std::shared_ptr<AdPurchaseOption> adOption;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> bonus =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(true);
    std::shared_ptr<FirstPurchaseIntPurchaseReward> opals;
    std::shared_ptr<IntCurrencyPurchaseReward> rubies;
    std::shared_ptr<ShopOfferController> offer;
    std::shared_ptr<ShopController> shop;
    std::shared_ptr<FakeFlyingIcons> gemIcons = std::make_shared<FakeFlyingIcons>();
    std::shared_ptr<FakeFlyingIcons> rewardIcons = std::make_shared<FakeFlyingIcons>();
    // Kept so that tests can ask a presenter whether it is still busy with a tap. The scene
    // objects own both presenters.
    ShopOfferIntCurrencyPurchaseOptionPresenter* gemPresenter = nullptr;
    ShopOfferAdPurchaseOptionPresenter* adPresenter = nullptr;
    GameObject* labels = nullptr;
};

TEST_F(ShopScreen, ShowsTheOfferItsPricesRewardsAndAvailability) {
    EXPECT_EQ(Text("Title"), "Bundle");
    EXPECT_EQ(Text("Cost"), "30");
    EXPECT_EQ(Text("Owned"), "100");
    EXPECT_EQ(Text("Label"), "5 Rubies");
    EXPECT_EQ(Text("Standard"), "100");
    EXPECT_EQ(Text("Bonus"), "50");
    EXPECT_EQ(PixelAt(50, 320), Red);
    EXPECT_EQ(PixelAt(150, 320), Blue);
    EXPECT_EQ(PixelAt(20, 210), Green);
    EXPECT_EQ(PixelAt(120, 210), Green);
    EXPECT_FALSE(Child("TimedCountdown").ActiveSelf());

    // The owned amount leaves out gems still flying to the counter.
    gemIcons->outstanding.SetValue(30);
    // 100 gems are held and 30 are still on their way, so the counter shows 70 although the
    // balance itself has not changed.
    EXPECT_EQ(Text("Owned"), "70");
    gemIcons->outstanding.SetValue(0);
    EXPECT_EQ(Text("Owned"), "100");
}

// A gem tap pays at once: the rewards fly, the bonus is gone, the timer's
// countdown replaces its marker, and the button takes the next tap (which
// fails on the requirement and leaves everything as it was).
TEST_F(ShopScreen, AGemTapBuysAndTheTimedCountdownStarts) {
    TapGems();
    // 100 gems minus the price of 30 leaves 70. The opals come to 150, the standard 100 plus the
    // bonus of 50.
    EXPECT_EQ(Held("hard-currency"), 70);
    EXPECT_EQ(Held("currency-1"), 5);
    EXPECT_EQ(Held("currency-2"), 150);
    // The opal bonus does not get a burst of its own: 100 and 50 fly together as one burst of 150.
    EXPECT_EQ(rewardIcons->bursts, (std::vector<std::pair<std::int32_t, std::int32_t>>{{5, 20}, {150, 20}}));
    EXPECT_EQ(Text("Owned"), "70");
    EXPECT_FALSE(Child("Bonus").ActiveSelf());
    // The label keeps showing the standard amount. The bonus has its own label, which is hidden
    // once it has been used.
    EXPECT_EQ(Text("Standard"), "100");
    EXPECT_EQ(PixelAt(20, 210), Black);
    EXPECT_TRUE(Child("TimedCountdown").ActiveSelf());
    EXPECT_EQ(Text("TimedCountdown"), "30m 0s");
    EXPECT_FALSE(gemPresenter->IsProcessingPurchaseClicked());

    // The timer is closed now, so this tap must not take another 30 gems. The busy flag has to
    // drop after a refusal too, or the button would stay dead when the timer reopens.
    TapGems();
    EXPECT_EQ(Held("hard-currency"), 70);
    EXPECT_EQ(Text("Owned"), "70");
    EXPECT_FALSE(gemPresenter->IsProcessingPurchaseClicked());

    // The view counts down by itself, once per real second (a tick shows
    // the second that has just begun).
    for (int frame = 0; frame < 61; ++frame) Step();
    EXPECT_EQ(Text("TimedCountdown"), "29m 58s");
}

// A tap while the ad shows is dropped; an ad that fails with an error still
// leaves the button usable; the daily countdown shows the time to local
// midnight.
TEST_F(ShopScreen, TheAdButtonIgnoresTapsWhileItsAdRunsAndRecoversFromErrors) {
    adProvider->failShow = std::make_exception_ptr(Platform::Runtime::InvalidOperationException("unit busy"));
    TapAd();
    // The request was made and then failed. The error ends up in the log, and the test accepts it
    // at either of two levels because what matters is that it is not swallowed.
    EXPECT_EQ(AdShows(), 1);
    EXPECT_FALSE(adPresenter->IsProcessingPurchaseClicked());
    EXPECT_GE(log->Count(Platform::Engine::LogLevel::Exception) + log->Count(Platform::Engine::LogLevel::Error), 1u);

    adProvider->failShow = nullptr;
    TapAd();
    EXPECT_EQ(AdShows(), 2);
    // The ad has been requested but has no result yet, so the presenter stays busy until SetResult
    // below. That is the state in which the next ad tap is dropped.
    EXPECT_TRUE(adPresenter->IsProcessingPurchaseClicked());
    TapAd();
    TapGems();  // another button of the offer is not blocked
    EXPECT_EQ(AdShows(), 2);
    EXPECT_EQ(Held("hard-currency"), 70);

    adProvider->show.SetResult(Ads::IRewardedAd::ShowResult::Success);
    // One frame lets the waiting purchase pick up the ad's result and grant the rewards.
    Step();
    EXPECT_FALSE(adPresenter->IsProcessingPurchaseClicked());
    // 5 rubies came from the gem purchase made while the ad was running, and 5 more from the ad.
    EXPECT_EQ(Held("currency-1"), 10);
    EXPECT_EQ(PixelAt(120, 210), Black);
    // 1.5 hours to local midnight, less the frame the view has counted.
    EXPECT_EQ(Text("DailyCountdown"), "1h 29m");
    TapAd();
    EXPECT_EQ(AdShows(), 2);  // closed until midnight: "Not available"
}

// Reward presenters without a screen: a float reward bursts whole icons,
// and a presenter moved to another reward leaves the first one alone.
struct RewardPresenters : Platform::Engine::Testing::EngineFixture, Testing::ShopKit, ::testing::Test {
    PresentationKit kit;
    std::shared_ptr<FakeFlyingIcons> icons = std::make_shared<FakeFlyingIcons>();
    // The engine belongs to a base class and is therefore constructed before this member, so it
    // can already create objects here.
    GameObject& object = engine.CreateGameObject("Reward");
};

TEST_F(RewardPresenters, BurstsFollowTheRewardShownAndRoundDown) {
    auto& floats = object.AddComponent<ShopOfferFloatCurrencyPurchaseRewardPresenter>();
    kit.Wire(floats.rewardPresenter, PresentationKit::MakeLabel(object, "Float"), "{amount}");
    floats.flyingIconsController = AssetOf<FlyingIcons::IFlyingIconsController>(icons);
    auto dust = std::make_shared<CurrencyPurchaseReward<float>>(inventory, "currency-1", 2.9f, "dust");
    // Bursts count whole icons, so 2.9 is cut down to 2. The 1e12 further down does not fit a
    // 32-bit integer and is held at the largest value instead of overflowing.
    floats.SetUp(dust);
    dust->GrantReward().Forget();
    auto huge = std::make_shared<CurrencyPurchaseReward<float>>(inventory, "currency-2", 1e12f, "huge");
    floats.SetUp(huge);
    huge->GrantReward().Forget();
    // The presenter moved on to the other reward with the second SetUp, so this grant must not add
    // a third burst.
    dust->GrantReward().Forget();
    EXPECT_EQ(icons->bursts, (std::vector<std::pair<std::int32_t, std::int32_t>>{
                                 {2, 20}, {std::numeric_limits<std::int32_t>::max(), 20}}));

    GameObject& second = engine.CreateGameObject("Ints");
    auto& ints = second.AddComponent<ShopOfferIntCurrencyPurchaseRewardPresenter>();
    UI::TextView& label = PresentationKit::MakeLabel(second, "Label");
    kit.Wire(ints.rewardPresenter, label);
    ints.flyingIconsController = AssetOf<FlyingIcons::IFlyingIconsController>(icons);
    // The reward's amount can change while it is on show: raising it from 3 to 4 has to rewrite
    // the label without another SetUp.
    auto amount = std::make_shared<Platform::Reactive::ReactiveProperty<std::int32_t>>(3);
    auto a = std::make_shared<IntCurrencyPurchaseReward>(inventory, "currency-1", amount, "a");
    auto b = std::make_shared<IntCurrencyPurchaseReward>(inventory, "currency-1", 7, "b");
    ints.SetUp(a);
    EXPECT_EQ(PresentationKit::TextOf(label), "3 Rubies");
    amount->SetValue(4);
    EXPECT_EQ(PresentationKit::TextOf(label), "4 Rubies");
    ints.SetUp(b);
    // Both presenters report to the same icons object, so the bursts of the float rewards are
    // dropped before the integer ones are checked.
    icons->bursts.clear();
    // Reward a now stands at 4 but is no longer shown, so its grant leaves no burst. The 7 from b
    // is the one entry expected.
    a->GrantReward().Forget();
    b->GrantReward().Forget();
    EXPECT_EQ(icons->bursts, (std::vector<std::pair<std::int32_t, std::int32_t>>{{7, 20}}));
    EXPECT_EQ(PresentationKit::TextOf(label), "7 Rubies");
}

}  // namespace
}  // namespace Halvex::Shop::Presentation

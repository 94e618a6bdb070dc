/*
 * Checks the pop-up that offers a gem pack to a player who cannot meet a price. The fixture builds
 * a shop of three packs and registers the pop-up handler as the shortfall handler for
 * hard-currency, so a TryRemove in Retry mode that finds too few gems ends up there. Handle picks
 * an offer, raises the loaded flag and leaves its outcome pending. OpenScene then stands up the
 * scene by hand, and a tap on its buy or close button completes the outcome, lowers the flag and
 * lets TryRemove finish.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "inventory/shop/insufficient_amount/CompositeInsufficientAmountHandler.h"
#include "inventory/shop/insufficient_amount/InsufficientAmountOverlayTextHandler.h"
#include "inventory/shop/out_of_currency/InsufficientAmountOfferPopUpHandler.h"
#include "inventory/shop/out_of_currency/OutOfCurrencyOfferPopUpHandlerPresenter.h"
#include "inventory/shop/presenters/ShopOfferFreePurchaseOptionPresenter.h"
#include "inventory/shop/presenters/ShopOfferViewPresenter.h"
#include "inventory/shop/rewards/CurrencyPurchaseReward.h"
#include "platform/engine/ui/Button.h"
#include "platform/reactive/ReactiveProperty.h"
#include "scenes_ui/overlay_text/OverlayTextController.h"
#include "scenes_ui/scene_management/ManualSceneLoader.h"
#include "tests/inventory/presenters/PresenterTestSupport.h"
#include "tests/inventory/shop/offers/ShopFixture.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Halvex::Inventory {
namespace {

using Inventory::Testing::AssetOf;
using Inventory::Testing::PresentationKit;
using Outcome = InsufficientAmountHandlerOutcome;
using Platform::Engine::GameObject;
using Shop::FreePurchaseOption;
using Shop::ShopOfferController;

// Gem packs of 100, 500 and 1000 gems, each free to take (the store's
// payment stands outside this library), and the pop-up that offers them.
struct OfferPopUp : Platform::Engine::Testing::EngineFixture, Shop::Testing::ShopKit, ::testing::Test {
    OfferPopUp() {
        std::vector<std::shared_ptr<ShopOfferController>> offers;
        for (int index = 0; index < 3; ++index) {
            const std::int32_t size = std::vector<std::int32_t>{100, 500, 1000}[index];
            auto option = std::make_shared<FreePurchaseOption>();
            option->Initialize();
            options.push_back(option);
            offers.push_back(std::make_shared<ShopOfferController>(
                "pack-" + std::to_string(size), std::to_string(size) + " gems", "gem-packs", index,
                std::make_shared<Shop::IntCurrencyPurchaseReward>(inventory, "hard-currency", size, "pack"),
                std::vector<Shop::PurchaseOptionPtr>{option}));
        }
        shop = std::make_shared<Shop::ShopController>(offers);
        // The thresholds are listed out of size order on purpose: the handler has to rank them
        // itself. Each pair maps an amount to a category and an index within it, so 1000 leads to
        // index 2, which is pack-1000.
        popUp = std::make_shared<InsufficientAmountOfferPopUpHandler<std::int32_t>>(
            std::vector<std::pair<std::int32_t, ShopOfferId>>{
                {1000, {"gem-packs", 2}}, {100, {"gem-packs", 0}}, {500, {"gem-packs", 1}}},
            shop, loader);
        (*intLookups)["hard-currency"][""] = popUp;
    }

    // What the scene manager does when the pop-up's flag rises: it loads
    // the pop-up scene, whose presenter shows the chosen offer.
    GameObject& OpenScene() {
        GameObject& scene = engine.CreateGameObject("s_OutOfCurrencyPopUp");
        // The object stays inactive while components are added and wired, so that the presenters
        // come to life at SetActive(true) with their references already in place. Keep new wiring
        // between the two calls.
        scene.SetActive(false);
        auto& presenter = scene.AddComponent<Presentation::OutOfCurrencyOfferPopUpHandlerPresenter>();
        auto& view = scene.AddComponent<Shop::Presentation::ShopOfferViewPresenter>();
        auto& buy = scene.CreateChild("Buy").AddComponent<Shop::Presentation::ShopOfferFreePurchaseOptionPresenter>();
        buyButton = &buy.GetGameObject().AddComponent<Platform::Engine::Button>();
        buy.Button = *buyButton;
        view.optionPresenters = {buy};
        title = &PresentationKit::MakeLabel(scene, "Title");
        view.title = *title;
        missing = &PresentationKit::MakeLabel(scene, "Missing");
        closeButton = &scene.CreateChild("Close").AddComponent<Platform::Engine::Button>();
        presenter.outOfCurrencyOfferPopUpHandler = AssetOf<IInsufficientAmountOfferPopUpHandler>(popUp);
        presenter.shopOfferPresenter = view;
        presenter.missingAmountText = *missing;
        presenter.closeButtons = {*closeButton};
        scene.SetActive(true);
        return scene;
    }

    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> loaded =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
    // The loader and the tests share the loaded flag, which is how a test sees whether the pop-up
    // is open. These initializers run in declaration order and before the constructor body, so
    // loaded must stay above loader, and both are ready when the body builds popUp.
    std::shared_ptr<SceneManagement::ManualSceneLoader> loader =
        std::make_shared<SceneManagement::ManualSceneLoader>(nullptr, loaded);
    std::vector<std::shared_ptr<FreePurchaseOption>> options;
    std::shared_ptr<Shop::ShopController> shop;
    std::shared_ptr<InsufficientAmountOfferPopUpHandler<std::int32_t>> popUp;
    // These four pointers are null until OpenScene fills them, and they point at components that
    // belong to the scene objects. A test has to call OpenScene before it taps a button or reads a
    // label.
    Platform::Engine::Button* buyButton = nullptr;
    Platform::Engine::Button* closeButton = nullptr;
    UI::TextView* missing = nullptr;
    UI::TextView* title = nullptr;
};

// A threshold has to be strictly greater than the shortfall: 100 missing skips pack-100 and gets
// pack-500. When no threshold is large enough, as with 5000, the largest pack is offered instead
// of nothing.
TEST_F(OfferPopUp, ChoosesTheSmallestOfferAboveTheShortfall) {
    struct Case {
        std::int32_t missing;
        const char* offer;
    };
    for (const Case& c :
         {Case{50, "pack-100"}, Case{100, "pack-500"}, Case{700, "pack-1000"}, Case{5000, "pack-1000"}}) {
        EXPECT_EQ(popUp->GetShopOffer(c.missing)->Id(), c.offer) << c.missing;
    }
    // BigNumber shortfalls are ordered exponent first and shown in the
    // suffix form.
    InsufficientAmountOfferPopUpHandler<BigNumber> coins(
        {{BigNumber(2, 1), {"gem-packs", 1}}, {BigNumber(500), {"gem-packs", 0}}}, shop, loader);
    // 1500 is above the 500 threshold, so the choice falls on the entry keyed BigNumber(2, 1).
    // Comparing the leading numbers alone would rank 2 below 500 and give pack-100.
    auto coinsShort = coins.Handle(BigNumber(1500));
    EXPECT_EQ(coins.ShopOfferController()->Id(), "pack-500");
    EXPECT_EQ(coins.MissingAmountText(), BigNumber(1500).ToString());
    EXPECT_NE(coins.MissingAmountText().find('k'), std::string::npos);
    coins.ClosePopUp(Outcome::None);
    EXPECT_EQ(coinsShort.GetResult(), Outcome::None);

    // Without a single offer there would be nothing to fall back on, so an empty list is refused
    // at construction. Two offers for the same threshold are refused as well, since the choice
    // between them would be ambiguous.
    EXPECT_THROW(InsufficientAmountOfferPopUpHandler<std::int32_t>({}, shop, loader),
                 Platform::Runtime::ArgumentException);
    EXPECT_THROW(
        InsufficientAmountOfferPopUpHandler<std::int32_t>({{5, {"gem-packs", 0}}, {5, {"gem-packs", 1}}}, shop, loader),
        Platform::Runtime::ArgumentException);
}

// The player is 250 gems short of a 350-gem cost: the pop-up opens with the
// 500 pack and the shortfall; taking the pack closes it, and the retry then
// pays the cost.
TEST_F(OfferPopUp, RetryPaysOnceThePlayerTookTheOffer) {
    // The fixture starts with 100 gems, so a cost of 350 leaves 250 missing. The call does not
    // fail at once: its result stays pending for as long as the pop-up is open.
    auto paid =
        handlers->TryRemove<std::int32_t>("hard-currency", 350, "", "forge", InsufficientAmountHandlerMode::Retry);
    EXPECT_TRUE(loaded->Value());
    EXPECT_EQ(popUp->MissingAmountText(), "250");
    OpenScene();
    EXPECT_EQ(PresentationKit::TextOf(*missing), "250");
    EXPECT_EQ(PresentationKit::TextOf(*title), "500 gems");
    EXPECT_FALSE(paid.IsCompleted());

    // The whole chain runs inside this one call: the pack is granted, the pop-up closes, and the
    // waiting TryRemove tries again. No engine step is needed before the result is read.
    buyButton->Invoke();  // the tap on the pack's button
    EXPECT_FALSE(loaded->Value());
    ASSERT_TRUE(paid.IsCompleted());
    EXPECT_TRUE(paid.GetResult());
    // 100 held plus 500 from the pack minus the 350 cost leaves 250. The journal proves the order,
    // with the grant before the payment.
    EXPECT_EQ(Held("hard-currency"), 250);
    EXPECT_EQ(journal, (std::vector<std::string>{"+hard-currency/pack", "-hard-currency/forge"}));
}

TEST_F(OfferPopUp, ClosingWithoutBuyingIsNoneAndTheFirstOutcomeHolds) {
    auto declined =
        handlers->TryRemove<std::int32_t>("hard-currency", 350, "", "forge", InsufficientAmountHandlerMode::Retry);
    OpenScene();
    closeButton->Invoke();
    // Closing without a purchase turns the pending payment into a plain false, and the 100 gems
    // stay untouched.
    EXPECT_FALSE(declined.GetResult());
    EXPECT_FALSE(loaded->Value());
    EXPECT_EQ(Held("hard-currency"), 100);

    // Bought and closed in one go: one completion, with the first outcome.
    auto outcome = popUp->Handle(10);
    popUp->ClosePopUp(Outcome::AcquiredEnoughCurrency);
    popUp->ClosePopUp(Outcome::None);
    EXPECT_EQ(outcome.GetResult(), Outcome::AcquiredEnoughCurrency);

    // A second shortfall while the pop-up is open releases the first.
    auto first = popUp->Handle(10);
    auto second = popUp->Handle(600);
    // The first caller would otherwise wait forever, because the handler now tracks the second
    // request. 600 is above the 500 threshold, so the offer moves on to pack-1000.
    EXPECT_EQ(first.GetResult(), Outcome::None);
    EXPECT_EQ(popUp->ShopOfferController()->Id(), "pack-1000");
    popUp->ClosePopUp(Outcome::None);
    EXPECT_EQ(second.GetResult(), Outcome::None);
}

// The composite shows the overlay text first, then opens the pop-up.
TEST_F(OfferPopUp, TheCompositeShowsTheTextThenTheOffer) {
    auto overlay = std::make_shared<OverlayText::OverlayTextController>();
    std::vector<std::string> texts;
    auto subscription = overlay->Text().Subscribe(
        [&](const OverlayText::IOverlayTextController::OverlayTextSignal& signal) { texts.push_back(signal.Text); });
    auto composite = std::make_shared<CompositeInsufficientAmountHandler<std::int32_t>>();
    // The order of the Add calls is the order in which the handlers run, so the text has to be
    // added before the pop-up.
    composite->Add(std::make_shared<InsufficientAmountOverlayTextHandler<std::int32_t>>(overlay, "Not enough Gems"));
    composite->Add(popUp);
    (*intLookups)["hard-currency"][""] = composite;

    // A cost of 150 against 100 held is 50 short, which pack-100 covers. After the purchase the
    // balance is 100 + 100 - 150 = 50.
    auto paid =
        handlers->TryRemove<std::int32_t>("hard-currency", 150, "", "forge", InsufficientAmountHandlerMode::Retry);
    EXPECT_EQ(texts, (std::vector<std::string>{"Not enough Gems"}));
    EXPECT_TRUE(loaded->Value());
    EXPECT_EQ(popUp->ShopOfferController()->Id(), "pack-100");
    OpenScene();
    buyButton->Invoke();
    EXPECT_TRUE(paid.GetResult());
    EXPECT_EQ(Held("hard-currency"), 50);
    // The callback writes into the local texts by reference, so the subscription is ended before
    // that vector goes out of scope.
    subscription->Dispose();
}

}  // namespace
}  // namespace Halvex::Inventory

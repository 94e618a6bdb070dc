/*
 * Runs purchases from payment to announcement on a real inventory. An offer first lets the chosen
 * option take its payment, by currency, ad or nothing, then grants its rewards in order, and
 * announces the purchase once these are complete; a failed payment or reward ends in a result with
 * a reason text and no announcement. The tests compare three records: the kit's journal of items
 * moved, the heard list of announcements and the amounts held. Options have to be initialized
 * before they can be bought.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/FakeTimeProvider.h"
#include "inventory/items/SimpleInventoryItem.h"
#include "inventory/shop/offers/ShopController.h"
#include "inventory/shop/options/PurchaseOptionFailures.h"
#include "inventory/shop/requirements/DailyPurchaseOptionRequirement.h"
#include "inventory/shop/requirements/OnlyOncePurchaseOptionRequirement.h"
#include "inventory/shop/rewards/CurrencyPurchaseReward.h"
#include "inventory/shop/rewards/FirstPurchaseIntPurchaseReward.h"
#include "inventory/shop/rewards/SimpleInventoryItemPurchaseReward.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/Exceptions.h"
#include "tests/inventory/shop/offers/ShopFixture.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "tests/platform/runtime/ZoneFixture.h"

namespace Halvex::Shop {
namespace {

using Inventory::InsufficientAmountHandlerOutcome;
using Platform::Reactive::ReactiveProperty;
using Result = IPurchaseOption::Result;
namespace Failures = PurchaseOptionFailures;

// The bases are built left to right, so the engine is up before the kit initializes its ad, and it
// outlives the kit on the way down.
struct Shop : Platform::Engine::Testing::EngineFixture, Testing::ShopKit, ::testing::Test {
    // Every announcement of the offer, in the order heard: the catalogue
    // rides on the offer's event, so it comes before the offer's stream.
    void Listen(ShopOfferController& offer, ShopController& catalogue) {
        // Announcements are not replayed to late subscribers, so this must run before the purchase
        // under test.
        subscriptions.push_back(offer.OnPurchased.Add([this](const auto&) { heard.push_back("event"); }));
        subscriptions.push_back(
            offer.OnPurchasedObservable()->Subscribe([this](const auto&) { heard.push_back("stream"); }));
        subscriptions.push_back(catalogue.OnShopOfferPurchased()->Subscribe(
            [this](const ShopOfferPurchase& purchase) { heard.push_back("shop " + purchase.first->Id()); }));
    }
    ~Shop() override {
        for (auto& subscription : subscriptions) subscription->Dispose();
    }

    // Reads a purchase that should need no more input. The check is an EXPECT because an ASSERT
    // cannot be used in a function that returns a value.
    static Result Completed(Platform::Tasks::Task<Result> task) {
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }

    std::vector<std::string> heard;
    std::vector<Platform::Reactive::DisposablePtr> subscriptions;
};

// A gem price buys a bundle: every reward is granted with its own id as the
// faucet, the first-purchase bonus exactly once, and the purchase is
// announced by the offer and the catalogue.
TEST_F(Shop, ACurrencyPurchaseGrantsEveryRewardWithItsIdAsFaucet) {
    // True means the first-purchase bonus is still due; granting it turns the flag false.
    auto bonus = std::make_shared<ReactiveProperty<bool>>(true);
    auto opals =
        std::make_shared<FirstPurchaseIntPurchaseReward>(inventory, "currency-2", 100, "bundle-opals", bonus, 50);
    opals->Initialize();
    auto option = GemsOption(30, "bundle-gems");
    option->Initialize();
    auto offer = std::make_shared<ShopOfferController>(
        "bundle", "Bundle", "gems", 0,
        std::vector<PurchaseRewardPtr>{
            std::make_shared<IntCurrencyPurchaseReward>(inventory, "currency-1", 5, "bundle-rubies"), opals},
        std::vector<PurchaseOptionPtr>{option});
    ShopController catalogue({offer});
    Listen(*offer, catalogue);
    EXPECT_TRUE(option->IsAvailable()->Value());
    EXPECT_TRUE(option->CanBeFulfilled()->Value());

    // The gems go first (100 - 30 = 70), then the rewards arrive in list order. The first
    // currency-2 grant is 100 + 50 = 150.
    Result first = Completed(offer->TryPurchase(option));
    EXPECT_TRUE(first.IsSuccess);
    EXPECT_EQ(first.FailureReason, "");
    EXPECT_EQ(journal, (std::vector<std::string>{"-hard-currency/bundle-gems", "+currency-1/bundle-rubies",
                                                 "+currency-2/bundle-opals"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"event", "shop bundle", "stream"}));
    EXPECT_EQ(Held("hard-currency"), 70);
    EXPECT_EQ(Held("currency-2"), 150);
    EXPECT_FALSE(bonus->Value());

    // With the bonus spent, currency-2 gains a plain 100, from 150 to 250, and the gems fall to
    // 40.
    EXPECT_TRUE(Completed(offer->TryPurchase(option)).IsSuccess);
    EXPECT_EQ(Held("currency-1"), 10);
    EXPECT_EQ(Held("currency-2"), 250);
    EXPECT_EQ(Held("hard-currency"), 40);
    option->Dispose();
    opals->Dispose();
}

// The failure text of each way a payment can fail; none grants anything
// or is announced.
TEST_F(Shop, EachOptionFailsWithItsOwnText) {
    // Built as already bought, so this gate is closed from the start.
    auto closed = std::make_shared<OnlyOncePurchaseOptionRequirement>(true);
    auto gated = GemsOption(10, "gated", {closed});
    auto pricey = GemsOption(130, "pricey");
    auto uninitializedAd = AdOption();
    auto failingAd = AdOption();
    auto once = std::make_shared<FreePurchaseOption>(
        std::vector<PurchaseOptionRequirementPtr>{std::make_shared<OnlyOncePurchaseOptionRequirement>(false)});
    // uninitializedAd is left out, and that alone makes its payment fail below.
    for (const auto& option : std::vector<PurchaseOptionPtr>{gated, pricey, failingAd, once}) option->Initialize();
    auto offer = std::make_shared<ShopOfferController>(
        "rubies", "Rubies", "gems", 1, std::make_shared<IntCurrencyPurchaseReward>(inventory, "currency-1", 1, "r"),
        std::vector<PurchaseOptionPtr>{gated, pricey, uninitializedAd, failingAd, once});
    ShopController catalogue({offer});
    Listen(*offer, catalogue);

    // Requirements first: no handler runs, even though the price is affordable.
    EXPECT_EQ(Completed(offer->TryPurchase(gated)).FailureReason, Failures::RequirementsNotFulfilled);
    EXPECT_TRUE(gemsHandler->missing.empty());

    // Too little currency: the handler runs for the shortfall; mode None
    // fails the payment even when the player then has enough.
    auto short_ = offer->TryPurchase(pricey);
    // The price of 130 less the 100 held leaves 30 missing. Adding 30 then brings the stock to
    // exactly the price, so the refusal is not for lack of gems.
    EXPECT_EQ(gemsHandler->missing, (std::vector<std::int32_t>{30}));
    inventory->Add<std::int32_t>("hard-currency", 30, "bought");
    gemsHandler->Answer(InsufficientAmountHandlerOutcome::AcquiredEnoughCurrency);
    EXPECT_EQ(Completed(short_).FailureReason, Failures::NotEnoughCurrency);
    EXPECT_EQ(Held("hard-currency"), 130);

    // The option refuses before the ad is asked, so the provider's journal holds no show request.
    EXPECT_EQ(Completed(offer->TryPurchase(uninitializedAd)).FailureReason, Failures::NotAvailable);
    EXPECT_TRUE(std::find(adProvider->journal.begin(), adProvider->journal.end(), "show unit-shop") ==
                adProvider->journal.end());

    auto shown = offer->TryPurchase(failingAd);
    adProvider->show.SetResult(Ads::IRewardedAd::ShowResult::Failure);
    EXPECT_EQ(Completed(shown).FailureReason, Failures::AdFailedToShow);

    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Held("currency-1"), 0);

    EXPECT_TRUE(Completed(offer->TryPurchase(once)).IsSuccess);
    // A closed gate gives another text here: the currency option above named its requirement,
    // while a free option is just no longer available.
    EXPECT_EQ(Completed(offer->TryPurchase(once)).FailureReason, Failures::NotAvailable);
    EXPECT_EQ(Held("currency-1"), 1);
}

// Watching the ad pays; its once-only gate closes before the rewards come.
TEST_F(Shop, AnAdPurchaseGrantsAfterTheAdAndClosesItsGate) {
    auto once = std::make_shared<OnlyOncePurchaseOptionRequirement>(false);
    auto option = AdOption({once});
    option->Initialize();
    // Starts as true, so a false at the end proves that the reward's callback ran and found the
    // gate closed.
    bool availableWhenGranted = true;
    auto reward = std::make_shared<IntCurrencyPurchaseReward>(inventory, "currency-1", 25, "ad-rubies");
    auto grantedHandler =
        reward->OnRewardGranted.Add([&](std::int32_t) { availableWhenGranted = option->IsAvailable()->Value(); });
    auto offer = std::make_shared<ShopOfferController>("free-rubies", "Rubies", "ads", 0, reward,
                                                       std::vector<PurchaseOptionPtr>{option});
    ShopController catalogue({offer});
    Listen(*offer, catalogue);

    // The ad is still under way: the purchase has no result and grants nothing until the provider
    // reports.
    auto purchase = offer->TryPurchase(option);
    EXPECT_FALSE(purchase.IsCompleted());
    EXPECT_EQ(Held("currency-1"), 0);
    adProvider->show.SetResult(Ads::IRewardedAd::ShowResult::Success);
    EXPECT_TRUE(Completed(purchase).IsSuccess);
    EXPECT_EQ(Held("currency-1"), 25);
    EXPECT_FALSE(availableWhenGranted);
    EXPECT_TRUE(once->HasBeenBought()->Value());
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(Completed(offer->TryPurchase(option)).FailureReason, Failures::NotAvailable);
}

// A daily free gift bought through the catalogue: closed after the claim
// until local midnight, counted in game time.
struct DailyShop : Platform::Runtime::Testing::ZoneFixture {
    // Declared before the kit, so that the engine exists when the kit's constructor runs.
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    Testing::ShopKit kit;
    std::shared_ptr<TimeProviders::FakeTimeProvider> clock = std::make_shared<TimeProviders::FakeTimeProvider>();
};

TEST_F(DailyShop, AFreeDailyGiftReopensAtLocalMidnight) {
    SetZone(CentralEurope);
    // One hour, or 3600 seconds, before midnight. Central Europe leaves summer time later that
    // night, so midnight still falls at +02:00.
    clock->SetFakeNow(Platform::Runtime::DateTimeOffset::Parse("2023-10-28T23:00:00+02:00"));
    // With a default time as its starting point, the gate is open for a first claim.
    auto daily = std::make_shared<DailyPurchaseOptionRequirement>(clock, Platform::Runtime::DateTimeOffset());
    daily->Initialize();
    auto option = std::make_shared<FreePurchaseOption>(std::vector<PurchaseOptionRequirementPtr>{daily});
    option->Initialize();
    auto offer = std::make_shared<ShopOfferController>(
        "gift", "Daily gift", "free", 0,
        std::make_shared<IntCurrencyPurchaseReward>(kit.inventory, "currency-1", 3, "gift-rubies"),
        std::vector<PurchaseOptionPtr>{option});
    ShopController catalogue({offer});

    EXPECT_TRUE(offer->TryPurchase(option).GetResult().IsSuccess);
    EXPECT_FALSE(option->IsAvailable()->Value());
    EXPECT_EQ(offer->TryPurchase(option).GetResult().FailureReason, Failures::NotAvailable);
    // The clock is set once; from here time moves by engine steps alone. 3599 seconds leave the
    // gate closed, and the one after that reaches midnight.
    engine.Step(0.0f);
    engine.Step(3599.0f);
    EXPECT_FALSE(option->IsAvailable()->Value());
    engine.Step(1.0f);
    EXPECT_TRUE(option->IsAvailable()->Value());
    EXPECT_TRUE(offer->TryPurchase(option).GetResult().IsSuccess);
    EXPECT_EQ(kit.Held("currency-1"), 6);
    daily->Dispose();
}

// A reward that fails after the payment was taken: the payment comes back,
// the error is logged, the purchase fails and nothing is announced.
TEST_F(Shop, ARewardThatFailsGivesThePaymentBack) {
    // The player already owns the pick, which makes the second reward fail after the payment and
    // the first reward have gone through.
    inventory->Add(std::make_shared<Inventory::SimpleInventoryItem>("golden-pick"), "earlier");
    // Drops the entry for that earlier add, so the journal starts with the purchase.
    journal.clear();
    auto option = GemsOption(40, "pick-gems");
    option->Initialize();
    auto offer = std::make_shared<ShopOfferController>(
        "pick", "Golden pick", "tools", 0,
        std::vector<PurchaseRewardPtr>{
            std::make_shared<IntCurrencyPurchaseReward>(inventory, "currency-1", 2, "pick-rubies"),
            std::make_shared<SimpleInventoryItemPurchaseReward>(inventory, "golden-pick", "pick-item")},
        std::vector<PurchaseOptionPtr>{option});
    ShopController catalogue({offer});
    Listen(*offer, catalogue);

    Result result = Completed(offer->TryPurchase(option));
    EXPECT_FALSE(result.IsSuccess);
    EXPECT_EQ(result.FailureReason, ShopOfferController::RewardsNotGranted);
    // 100 - 40 + 40: the refund carries the option's id as its reason, like the payment. The
    // currency-1 reward granted before the failure stays.
    EXPECT_EQ(Held("hard-currency"), 100);
    EXPECT_EQ(journal, (std::vector<std::string>{"-hard-currency/pick-gems", "+currency-1/pick-rubies",
                                                 "+hard-currency/pick-gems"}));
    EXPECT_TRUE(heard.empty());
    ASSERT_EQ(log->Count(Platform::Engine::LogLevel::Error), 1u);
    EXPECT_NE(log->Messages(Platform::Engine::LogLevel::Error)[0].find("The offer pick could not grant its rewards"),
              std::string::npos);
}

// A reward that completes later: the purchase and its announcements wait.
class LateReward final : public IPurchaseReward {
public:
    // Hands out the one source's task, pending until the test completes it.
    Platform::Tasks::Task<void> GrantReward() override { return source.Task(); }
    Platform::Tasks::TaskCompletionSource<void> source;
};

TEST_F(Shop, OffersAnnounceOnlyCompletedPurchasesOfTheirOwnOptions) {
    auto free = std::make_shared<FreePurchaseOption>();
    free->Initialize();
    auto late = std::make_shared<LateReward>();
    // Its first reward is granted at once and its second waits, which leaves a purchase half done
    // between the two.
    auto slow = std::make_shared<ShopOfferController>(
        "slow", "Slow", "A", 0,
        std::vector<PurchaseRewardPtr>{std::make_shared<IntCurrencyPurchaseReward>(inventory, "currency-1", 1, "s"),
                                       late},
        std::vector<PurchaseOptionPtr>{free});
    auto other = std::make_shared<FreePurchaseOption>();
    other->Initialize();
    auto empty = std::make_shared<ShopOfferController>("empty", "Empty", "B", 0, std::vector<PurchaseRewardPtr>{},
                                                       std::vector<PurchaseOptionPtr>{other});
    auto none = std::make_shared<ShopOfferController>("none", "None", "A", 1, std::vector<PurchaseRewardPtr>{},
                                                      std::vector<PurchaseOptionPtr>{});
    ShopController catalogue({slow, empty, none});

    // The catalogue: categories in first-seen order, offers in given order.
    std::vector<std::string> layout;
    // Category A collects slow and none although empty stands between them in the list; within a
    // category an offer is reached by its index, here 1 for none.
    for (const auto& [category, offers] : catalogue.ShopOffersByCategoryId())
        for (const auto& [index, offer] : offers) layout.push_back(category + ":" + offer->Id());
    EXPECT_EQ(layout, (std::vector<std::string>{"A:slow", "A:none", "B:empty"}));
    EXPECT_EQ(catalogue.ShopOffersByCategoryId().At("A").At(1), none);
    EXPECT_THROW(catalogue.ShopOffersByCategoryId().At("C"), Platform::Runtime::KeyNotFoundException);

    // A purchase before subscribing is not replayed.
    EXPECT_TRUE(Completed(empty->TryPurchase(other)).IsSuccess);
    Listen(*slow, catalogue);
    EXPECT_TRUE(heard.empty());

    // An offer accepts just the options it lists; one from elsewhere is a caller's error and
    // throws instead of giving a failed result. The offer none lists no options, so it takes none.
    EXPECT_THROW(Completed(slow->TryPurchase(other)), Platform::Runtime::ArgumentException);
    EXPECT_THROW(Completed(none->TryPurchase(free)), Platform::Runtime::ArgumentException);

    auto purchase = slow->TryPurchase(free);
    // The first reward is already in the inventory while the purchase waits for the second, so the
    // announcements depend on the last reward, not the first.
    EXPECT_EQ(Held("currency-1"), 1);
    EXPECT_FALSE(purchase.IsCompleted());
    EXPECT_TRUE(heard.empty());
    late->source.SetResult();
    EXPECT_TRUE(Completed(purchase).IsSuccess);
    EXPECT_EQ(heard, (std::vector<std::string>{"event", "shop slow", "stream"}));

    // The id joins the text and the number with an underscore; a negative number keeps its sign.
    EXPECT_EQ(ShopOfferController::GetDefaultId("daily", -3), "daily_-3");
    // Offers within a catalogue and options within an offer must be distinct; a repeat throws at
    // construction.
    EXPECT_THROW(ShopController({slow, slow}), Platform::Runtime::ArgumentException);
    EXPECT_THROW(ShopOfferController("twice", "", "A", 2, std::vector<PurchaseRewardPtr>{},
                                     std::vector<PurchaseOptionPtr>{free, free}),
                 Platform::Runtime::ArgumentException);
}

TEST_F(Shop, CurrencyOptionFollowsAffordabilityAndAZeroPriceIsFree) {
    // The 100 held would cover 60, yet both flags stay false until Initialize.
    auto option = GemsOption(60, "sixty");
    EXPECT_FALSE(option->CanBeFulfilled()->Value());
    EXPECT_FALSE(option->IsAvailable()->Value());
    option->Initialize();
    EXPECT_TRUE(option->CanBeFulfilled()->Value());
    // 100 - 50 = 50 falls short of 60. CanBeFulfilled turns false while IsAvailable stays true:
    // being too dear does not make an option unavailable.
    inventory->Remove(Inventory::StackableInventoryItem<std::int32_t>::Make("hard-currency", 50), "spent");
    EXPECT_FALSE(option->CanBeFulfilled()->Value());
    EXPECT_TRUE(option->IsAvailable()->Value());
    // 50 + 10 = 60, exactly the price, which counts as enough.
    inventory->Add<std::int32_t>("hard-currency", 10, "found");
    EXPECT_TRUE(option->CanBeFulfilled()->Value());

    // Paying a price of 0 succeeds and leaves the 60 gems where they are.
    auto zero = GemsOption(0, "zero");
    zero->Initialize();
    auto offer = std::make_shared<ShopOfferController>("zero", "", "A", 0, std::vector<PurchaseRewardPtr>{},
                                                       std::vector<PurchaseOptionPtr>{zero, option});
    EXPECT_TRUE(Completed(offer->TryPurchase(zero)).IsSuccess);
    EXPECT_EQ(Held("hard-currency"), 60);

    // A requirement listed twice cannot be initialized.
    auto twice = std::make_shared<OnlyOncePurchaseOptionRequirement>(false);
    EXPECT_THROW(GemsOption(1, "twice", {twice, twice})->Initialize(), Platform::Runtime::ArgumentException);
}

}  // namespace
}  // namespace Halvex::Shop

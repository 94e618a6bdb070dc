/*
 * Checks how a cost is taken from an inventory when the player may hold too little of it. A
 * payment that falls short looks up a handler by item id and key, passes it the missing amount and
 * stays pending until the handler's task completes; the mode then decides whether the removal is
 * tried again. The tests start a payment, change the stock if they wish, answer, then read the
 * payment's task, the amounts held and the record of removals. The last two turn to ready-made
 * handlers, one that chains others and one that shows a text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "inventory/collection/InventoryItemCollection.h"
#include "inventory/items/SimpleInventoryItem.h"
#include "inventory/items/StackableInventoryItem.h"
#include "inventory/shop/insufficient_amount/CompositeInsufficientAmountHandler.h"
#include "inventory/shop/insufficient_amount/InsufficientAmountHandlerController.h"
#include "inventory/shop/insufficient_amount/InsufficientAmountKinds.h"
#include "inventory/shop/insufficient_amount/InsufficientAmountOverlayTextHandler.h"
#include "platform/assets/KindRegistry.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "scenes_ui/overlay_text/OverlayTextController.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Halvex::Inventory {
namespace {

using Outcome = InsufficientAmountHandlerOutcome;
using Mode = InsufficientAmountHandlerMode;

// A handler that records each missing amount and answers when told, after
// optionally doing something to the inventory (as a shop pop-up would).
template <InventoryAmount T>
class ScriptedHandler final : public IInsufficientAmountHandler<T> {
public:
    // Each call starts a new completion source in place of the last, so one handler can serve
    // several payments in a row, one at a time.
    Platform::Tasks::Task<Outcome> Handle(T missingAmount) override {
        missing.push_back(missingAmount);
        source.emplace();
        return source->Task();
    }
    // Needs an earlier Handle call, since the source is empty until then. The tests read the
    // payment's result straight after this, so the waiting payment has to resume inside SetResult.
    void Answer(Outcome outcome) { source->SetResult(outcome); }

    std::vector<T> missing;
    std::optional<Platform::Tasks::TaskCompletionSource<Outcome>> source;
};

// Answers with an already completed task, so a chain of these finishes within the call.
template <InventoryAmount T>
class FixedHandler final : public IInsufficientAmountHandler<T> {
public:
    explicit FixedHandler(Outcome outcome) : outcome(outcome) {}
    Platform::Tasks::Task<Outcome> Handle(T) override {
        ++calls;
        return Platform::Tasks::FromResult(outcome);
    }
    Outcome outcome;
    int calls = 0;
};

// Stocks 50 hard-currency and 10 currency-1, with a scripted handler for each under the empty key.
// Member order matters: the inventory and the lookup must be built before the controller that
// takes them.
struct Handling : Platform::Engine::Testing::EngineFixture, ::testing::Test {
    // The controller already exists here, yet it finds these entries because it reads the lookup
    // it shares with the fixture.
    Handling() {
        (*intLookups)["hard-currency"][""] = gems;
        (*intLookups)["currency-1"][""] = rubies;
        removals = inventory->ObserveRemove()->Subscribe([this](const InventoryItemEvent& change) {
            removed.push_back(change.Item->Id() + "/" + change.Reason.value_or("<null>"));
        });
    }
    // The callback captures this fixture, so it is detached before the members it writes to go
    // away.
    ~Handling() override { removals->Dispose(); }

    std::int32_t Held(const char* id) { return inventory->GetStackableItem<std::int32_t>(id)->Amount(); }
    static InventoryItemPtr Cost(const char* id, std::int32_t amount) {
        return StackableInventoryItem<std::int32_t>::Make(id, amount);
    }

    std::shared_ptr<InventoryItemCollection> inventory = [] {
        const InventoryItemPtr items[] = {StackableInventoryItem<std::int32_t>::Make("hard-currency", 50),
                                          StackableInventoryItem<std::int32_t>::Make("currency-1", 10)};
        return std::make_shared<InventoryItemCollection>(items);
    }();
    std::shared_ptr<ScriptedHandler<std::int32_t>> gems = std::make_shared<ScriptedHandler<std::int32_t>>();
    std::shared_ptr<ScriptedHandler<std::int32_t>> rubies = std::make_shared<ScriptedHandler<std::int32_t>>();
    std::shared_ptr<InsufficientAmountHandlerLookup<std::int32_t>> intLookups =
        std::make_shared<InsufficientAmountHandlerLookup<std::int32_t>>();
    InsufficientAmountHandlerController controller{inventory, nullptr, intLookups, nullptr};
    std::vector<std::string> removed;
    Platform::Reactive::DisposablePtr removals;
};

TEST_F(Handling, AnAffordableCostIsTakenAtOnceWithoutAskingTheHandler) {
    // Both payments are covered, 50 to 30 to 10, so the mode has no effect and each task is
    // complete on return.
    for (Mode mode : {Mode::None, Mode::Retry}) {
        auto paid = controller.TryRemove<std::int32_t>("hard-currency", 20, "", "option", mode);
        ASSERT_TRUE(paid.IsCompleted());
        EXPECT_TRUE(paid.GetResult());
    }
    EXPECT_EQ(Held("hard-currency"), 10);
    EXPECT_TRUE(gems->missing.empty());
    EXPECT_EQ(removed, (std::vector<std::string>(2, "hard-currency/option")));
}

// Mode None: whatever the handler reports, the payment failed.
TEST_F(Handling, ModeNoneNeverPaysAfterAHandler) {
    auto paid = controller.TryRemove<std::int32_t>("hard-currency", 80, "", "option", Mode::None);
    // The handler is told the shortfall, 80 - 50 = 30, not the price.
    EXPECT_EQ(gems->missing, (std::vector<std::int32_t>{30}));
    EXPECT_FALSE(paid.IsCompleted());
    // Raises the stock to 150, enough for the 80, so that the mode alone explains the refusal.
    inventory->Add<std::int32_t>("hard-currency", 100, "bought");
    gems->Answer(Outcome::AcquiredEnoughCurrency);
    EXPECT_FALSE(paid.GetResult());
    EXPECT_EQ(Held("hard-currency"), 150);
    EXPECT_TRUE(removed.empty());
}

// Retry pays once the player has enough, and reports the removal's own
// result: a handler that claims success while the player is still short
// gets false, and nothing is taken.
TEST_F(Handling, RetryPaysAfterThePlayerHasEnoughAndOnlyThen) {
    auto paid = controller.TryRemove<std::int32_t>("hard-currency", 80, "", "option", Mode::Retry);
    // Bought while the payment waits: 50 + 100 = 150 covers the retried removal of 80 and leaves
    // 70.
    inventory->Add<std::int32_t>("hard-currency", 100, "bought");
    gems->Answer(Outcome::AcquiredEnoughCurrency);
    EXPECT_TRUE(paid.GetResult());
    EXPECT_EQ(Held("hard-currency"), 70);

    // 70 is held against 500 and nothing is bought, so the second removal fails despite the
    // handler's report.
    auto claimed = controller.TryRemove<std::int32_t>("hard-currency", 500, "", "option", Mode::Retry);
    gems->Answer(Outcome::AcquiredEnoughCurrency);
    EXPECT_FALSE(claimed.GetResult());
    EXPECT_EQ(Held("hard-currency"), 70);

    auto declined = controller.TryRemove<std::int32_t>("hard-currency", 500, "", "option", Mode::Retry);
    gems->Answer(Outcome::None);
    EXPECT_FALSE(declined.GetResult());
    EXPECT_EQ(removed, (std::vector<std::string>{"hard-currency/option"}));
}

// Both entries are short, but the second handler is not asked once the first answers None.
TEST_F(Handling, AListStopsAtTheFirstShortfallNotMadeGood) {
    auto paid = controller.TryRemove({Cost("currency-1", 20), Cost("hard-currency", 80)}, "", "list", Mode::Retry);
    EXPECT_EQ(rubies->missing, (std::vector<std::int32_t>{10}));
    rubies->Answer(Outcome::None);
    EXPECT_FALSE(paid.GetResult());
    EXPECT_TRUE(gems->missing.empty());
    EXPECT_EQ(Held("currency-1"), 10);
    EXPECT_EQ(Held("hard-currency"), 50);
}

// A list is paid whole or not at all: when a handler's report turns out
// wrong for one entry, no entry is taken.
TEST_F(Handling, AListIsPaidWholeOrNotAtAll) {
    // The affordable entry stands first, so a payment made entry by entry would show as 40
    // hard-currency left. The second is short by 30 - 10 = 20.
    auto paid = controller.TryRemove({Cost("hard-currency", 10), Cost("currency-1", 30)}, "", "list", Mode::Retry);
    rubies->Answer(Outcome::AcquiredEnoughCurrency);  // but nothing was bought
    EXPECT_FALSE(paid.GetResult());
    EXPECT_EQ(Held("hard-currency"), 50);
    EXPECT_EQ(Held("currency-1"), 10);
    EXPECT_TRUE(removed.empty());

    auto second = controller.TryRemove({Cost("hard-currency", 10), Cost("currency-1", 30)}, "", "list", Mode::Retry);
    // Makes the stock exactly 30, the price, which is enough. Both entries then go in list order.
    inventory->Add<std::int32_t>("currency-1", 20, "bought");
    rubies->Answer(Outcome::AcquiredEnoughCurrency);
    EXPECT_TRUE(second.GetResult());
    EXPECT_EQ(removed, (std::vector<std::string>{"hard-currency/list", "currency-1/list"}));
}

TEST_F(Handling, LookupsMissingHandlersAndItemsThatAreNoStacks) {
    // A handler is found only when id and key both match; otherwise the answer is null.
    EXPECT_EQ(controller.GetIntHandler("hard-currency", ""), gems);
    EXPECT_EQ(controller.GetIntHandler("hard-currency", "other"), nullptr);
    EXPECT_EQ(controller.GetIntHandler("currency-9", ""), nullptr);
    EXPECT_EQ(controller.GetFloatHandler("hard-currency", ""), nullptr);

    // No handler: the shortfall is logged and stays a plain refusal.
    auto unhandled = controller.TryRemove<std::int32_t>("currency-9", 1, "", "x", Mode::Retry);
    EXPECT_FALSE(unhandled.GetResult());
    EXPECT_TRUE(
        log->Contains(Platform::Engine::LogLevel::Warning, "No insufficient-amount handler for currency-9 and key ''"));

    // No golden-pick is held, so the removal falls short and a handler is needed. The call stands
    // outside the try block: the exception is kept in the task and comes out at GetResult.
    auto unique = controller.TryRemove(std::make_shared<SimpleInventoryItem>("golden-pick"), "", "x", Mode::None);
    try {
        unique.GetResult();
        FAIL() << "a unique item has no handler";
    } catch (const Platform::Runtime::NotImplementedException& error) {
        EXPECT_STREQ(error.what(), "No handler for type Halvex::Inventory::SimpleInventoryItem");
    }
}

TEST_F(Handling, CompositeTriesHandlersInTurnUntilOneActs) {
    CompositeInsufficientAmountHandler<std::int32_t> composite;
    auto first = std::make_shared<FixedHandler<std::int32_t>>(Outcome::None);
    auto second = std::make_shared<FixedHandler<std::int32_t>>(Outcome::AcquiredEnoughCurrency);
    auto third = std::make_shared<FixedHandler<std::int32_t>>(Outcome::None);
    EXPECT_EQ(composite.Handle(5).GetResult(), Outcome::None);
    composite.Add(first);
    composite.Add(second);
    composite.Add(third);
    EXPECT_EQ(composite.Count(), 3u);
    // None passes the question on; the first other answer ends the round, which is why the third
    // handler is not called.
    EXPECT_EQ(composite.Handle(5).GetResult(), Outcome::AcquiredEnoughCurrency);
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(third->calls, 0);
    EXPECT_TRUE(composite.Remove(second));
    EXPECT_FALSE(composite.Contains(second));
    EXPECT_EQ(composite.Handle(5).GetResult(), Outcome::None);
    std::vector<InsufficientAmountHandlerPtr<std::int32_t>> copy(3);
    // Two handlers remain, so from index 1 they fill slots 1 and 2 of three; from index 2 there is
    // one slot for two, which throws.
    composite.CopyTo(copy, 1);
    EXPECT_EQ(copy[1], first);
    EXPECT_THROW(composite.CopyTo(copy, 2), Platform::Runtime::ArgumentException);
}

TEST_F(Handling, OverlayTextHandlerShowsItsTextInWhite) {
    auto overlay = std::make_shared<OverlayText::OverlayTextController>();
    std::vector<OverlayText::IOverlayTextController::OverlayTextSignal> shown;
    auto subscription = overlay->Text().Subscribe(
        [&](const OverlayText::IOverlayTextController::OverlayTextSignal& signal) { shown.push_back(signal); });
    (*intLookups)["hard-currency"][""] =
        std::make_shared<InsufficientAmountOverlayTextHandler<std::int32_t>>(overlay, "Not enough Gems");
    // This handler's task is complete at once and buys nothing, so the payment is refused without
    // an answer from the test.
    auto paid = controller.TryRemove<std::int32_t>("hard-currency", 80, "", "option", Mode::Retry);
    EXPECT_FALSE(paid.GetResult());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Text, "Not enough Gems");
    EXPECT_EQ(shown[0].TextColor, Platform::Engine::Color::White());
    subscription->Dispose();

    Platform::Assets::KindRegistry kinds;
    RegisterInsufficientAmountKinds(kinds);
}

}  // namespace
}  // namespace Halvex::Inventory

/*
 * Checks a generator that gathers frame time in Tick and pays the income pipeline's value once per
 * interval, the interval being one second divided by the frequency pipeline's value. The fixture
 * feeds both pipelines from properties a test can set, then watches payments through the tick
 * stream and the inventory balance. The last test covers the per-second, per-minute and interval
 * streams derived from the same generator.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "game/income/IIncomeGeneratorExtensions.h"
#include "game/income/IncomeGenerator.h"
#include "inventory/collection/InventoryItemCollection.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "toolkit/pipelines/ProcessingPipeline.h"

namespace Halvex::Cragwight::IncomeGenerators {
namespace {

using Platform::Runtime::TimeSpan;
using Pipeline = ProcessingPipelines::ProcessingPipeline<BigNumber>;

// Starts with an income of 3 and a frequency of 1, so an untouched fixture pays 3 coins every
// second.
class IncomeGeneratorTest : public ::testing::Test {
protected:
    IncomeGeneratorTest() {
        // Each pipeline adds its settable value to its input (0).
        incomeHandle = income->AddProcessor([this](BigNumber x) { return x + incomeValue->Value(); },
                                            Platform::Reactive::AsUnitObservable(incomeValue));
        frequencyHandle = frequency->AddProcessor([this](BigNumber x) { return x + frequencyValue->Value(); },
                                                  Platform::Reactive::AsUnitObservable(frequencyValue));
        generator = std::make_shared<IncomeGenerator>("Cart", nullptr, income, frequency, inventory);
        payments = generator->OnIncomeTick()->Subscribe([this](const BigNumber& amount) { paid.push_back(amount); });
    }

    BigNumber Coins() { return inventory->GetStackableItemAmount<BigNumber>("soft-currency")->Value(); }
    // The integer division cuts off any part of a millisecond.
    std::int64_t ElapsedMilliseconds() const {
        return generator->TimeSinceLastIncomeTick().Ticks() / TimeSpan::TicksPerMillisecond;
    }

    std::shared_ptr<Platform::Reactive::ReactiveProperty<BigNumber>> incomeValue =
        std::make_shared<Platform::Reactive::ReactiveProperty<BigNumber>>(BigNumber(3));
    std::shared_ptr<Platform::Reactive::ReactiveProperty<BigNumber>> frequencyValue =
        std::make_shared<Platform::Reactive::ReactiveProperty<BigNumber>>(BigNumber(1));
    std::shared_ptr<Pipeline> income = std::make_shared<Pipeline>();
    std::shared_ptr<Pipeline> frequency = std::make_shared<Pipeline>();
    Platform::Reactive::DisposablePtr incomeHandle;
    Platform::Reactive::DisposablePtr frequencyHandle;
    std::shared_ptr<Halvex::Inventory::InventoryItemCollection> inventory =
        std::make_shared<Halvex::Inventory::InventoryItemCollection>();
    std::shared_ptr<IncomeGenerator> generator;
    std::vector<BigNumber> paid;
    Platform::Reactive::DisposablePtr payments;
};

TEST_F(IncomeGeneratorTest, AtSixtyFramesASecondTheFirstPaymentFallsOnTheFiftyNinthFrame) {
    // A frame of 1/60 s is 16.67 ms but counts as 17 ms. After 58 frames the total is 986 ms, just
    // short of the interval; the 59th brings it to 1003 ms.
    for (int frame = 1; frame <= 58; ++frame) generator->Tick(1.0f / 60.0f);
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(ElapsedMilliseconds(), 58 * 17);
    generator->Tick(1.0f / 60.0f);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], BigNumber(3));
    EXPECT_EQ(Coins(), BigNumber(3));
    EXPECT_EQ(ElapsedMilliseconds(), 3);  // 1003 ms less the 1 s interval
}

TEST_F(IncomeGeneratorTest, OnePaymentAFrameAtMostTheRestPaysOnLaterFrames) {
    frequencyValue->SetValue(BigNumber(2));
    // At two payments a second the interval is 500 ms. One payment leaves 1300 - 500 = 800 ms,
    // which already covers another, but that one waits for the next call.
    generator->Tick(1.3f);
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_EQ(ElapsedMilliseconds(), 800);
    generator->Tick(0.01f);
    EXPECT_EQ(paid.size(), 2u);
    // 800 + 10 - 500 = 310 ms, too little for a third payment, so the empty tick that follows pays
    // nothing.
    EXPECT_EQ(ElapsedMilliseconds(), 310);
    generator->Tick(0.0f);
    EXPECT_EQ(paid.size(), 2u);
    EXPECT_EQ(Coins(), BigNumber(6));
}

TEST_F(IncomeGeneratorTest, AZeroFrequencyPaysNothingAndKeepsTheTimeWhereItWas) {
    generator->Tick(0.4f);
    frequencyValue->SetValue(BigNumber::Zero());
    // Ten seconds pass at frequency zero without being added to the 400 ms, so they cannot turn
    // into a burst of payments once the frequency rises again.
    for (int frame = 0; frame < 10; ++frame) generator->Tick(1.0f);
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(ElapsedMilliseconds(), 400);
}

TEST_F(IncomeGeneratorTest, AChangedIncomeChangesTheNextPaymentButNotTheAccumulatedTime) {
    generator->Tick(0.6f);
    incomeValue->SetValue(BigNumber(2, 1));  // 2000
    EXPECT_EQ(ElapsedMilliseconds(), 600);
    // Brings the time to 1100 ms: one payment at the new income, with 100 ms kept. The change of
    // income neither paid early nor restarted the interval.
    generator->Tick(0.5f);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], BigNumber(2, 1));
    EXPECT_EQ(ElapsedMilliseconds(), 100);
}

TEST_F(IncomeGeneratorTest, TheRateStreamsFollowBothPipelines) {
    std::vector<BigNumber> perSecond;
    std::vector<BigNumber> perMinute;
    std::vector<float> between;
    auto a = IIncomeGeneratorExtensions::GetIncomeGeneratedPerSecond(generator)->Subscribe(
        [&](const BigNumber& value) { perSecond.push_back(value); });
    auto b = IIncomeGeneratorExtensions::GetIncomeGeneratedPerMinute(generator)->Subscribe(
        [&](const BigNumber& value) { perMinute.push_back(value); });
    auto c = IIncomeGeneratorExtensions::GetTimeBetweenIncomeTicks(generator)->Subscribe(
        [&](float value) { between.push_back(value); });
    // Each stream has already delivered its current value on subscribing: 3 a second, 180 a
    // minute, 1 s apart. A frequency of 4 makes that 12, 720 and 0.25 s.
    frequencyValue->SetValue(BigNumber(4));
    frequencyValue->SetValue(BigNumber::Zero());
    EXPECT_EQ(perSecond, (std::vector<BigNumber>{BigNumber(3), BigNumber(12), BigNumber::Zero()}));
    EXPECT_EQ(perMinute, (std::vector<BigNumber>{BigNumber(180), BigNumber(720), BigNumber::Zero()}));
    // At frequency zero the time between payments is reported as 0, not as the infinity a plain
    // division would give.
    EXPECT_EQ(between, (std::vector<float>{1.0f, 0.25f, 0.0f}));
}

}  // namespace
}  // namespace Halvex::Cragwight::IncomeGenerators

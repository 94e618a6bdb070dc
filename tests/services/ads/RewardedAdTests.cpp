/*
 * Checks how a rewarded ad passes load and show calls to its provider and reports the outcome. The
 * provider's calls, the two callbacks and the test's own subscribers write into one journal, so
 * comparing that list checks the order between them. Shows are completed by hand, and whatever
 * follows runs inside SetResult without a frame step. The later tests cover revenue, the counter
 * of watched ads and the authored asset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/assets/AssetDatabase.h"
#include "services/ads/AdsKinds.h"
#include "services/ads/AdsWatchedCounter.h"
#include "services/ads/RewardedAd.h"
#include "services/ads/RewardedAdReactiveAsset.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "tests/services/ads/FakeRewardedAdProvider.h"

namespace Halvex::Ads {
namespace {

using ShowResult = IRewardedAd::ShowResult;
using Testing::FakeRewardedAdProvider;

struct RewardedAdTest : ::testing::Test, Platform::Engine::Testing::EngineFixture {
    // Initialize already asks the provider for a load, so a test that compares the journal clears
    // it after making its ads. The name differs from the unit id so that the two cannot be
    // confused.
    std::shared_ptr<RewardedAd> MakeAd(const std::string& adId) {
        auto ad = std::make_shared<RewardedAd>(
            adId, adId + " placement", [this] { provider->journal.push_back("success callback"); },
            [this] { provider->journal.push_back("not available"); }, provider);
        ad->Initialize();
        return ad;
    }

    std::shared_ptr<FakeRewardedAdProvider> provider = std::make_shared<FakeRewardedAdProvider>();
};

TEST_F(RewardedAdTest, AShowOfAnAdThatIsNotLoadedFailsAtOnceWithoutAskingForALoad) {
    auto ad = MakeAd("unit");
    provider->ready = false;
    provider->journal.clear();
    // The task is finished on return: the caller need not complete a show that never reached the
    // provider.
    Platform::Tasks::Task<ShowResult> show = ad->Show();
    EXPECT_EQ(show.GetResult(), ShowResult::Failure);
    EXPECT_EQ(provider->journal, (std::vector<std::string>{"ready? unit", "not available"}));
}

TEST_F(RewardedAdTest, ASuccessIsToldBeforeTheCallerResumesAndBeforeTheNextLoad) {
    auto ad = MakeAd("unit");
    EXPECT_EQ(provider->journal, std::vector<std::string>{"load unit"});  // Initialize
    provider->journal.clear();
    std::vector<IRewardedAd::OptionalParameters> told;
    auto subscription = ad->OnSuccess()->Subscribe([&](const IRewardedAd::OptionalParameters& parameters) {
        told.push_back(parameters);
        provider->journal.push_back("OnSuccess");
    });

    // The lambda captures nothing and takes the ad and the parameters by value, so the suspended
    // coroutine owns what it needs. Only the journal is a reference, and it belongs to the
    // fixture.
    auto caller = [](std::shared_ptr<RewardedAd> target, IRewardedAd::OptionalParameters parameters,
                     std::vector<std::string>& journal) -> Platform::Tasks::Task<ShowResult> {
        Platform::Tasks::Task<ShowResult> show = target->Show(std::move(parameters));
        const ShowResult result = co_await show;
        journal.push_back("caller resumed");
        co_return result;
    };
    Platform::Tasks::Task<ShowResult> plain = caller(ad, nullptr, provider->journal);
    // Runs the whole chain before it returns: OnSuccess, the callback, the next load, and last the
    // waiting caller.
    provider->show.SetResult(ShowResult::Success);
    EXPECT_EQ(plain.GetResult(), ShowResult::Success);

    auto parameters = std::make_shared<const Analytics::AnalyticsParameters>();
    Platform::Tasks::Task<ShowResult> withParameters = caller(ad, parameters, provider->journal);
    provider->show.SetResult(ShowResult::Success);
    EXPECT_EQ(withParameters.GetResult(), ShowResult::Success);

    const std::vector<std::string> oneShow{"ready? unit",      "show unit", "OnSuccess",
                                           "success callback", "load unit", "caller resumed"};
    // The second show must repeat the sequence exactly, which shows that the first left nothing
    // behind.
    std::vector<std::string> twoShows = oneShow;
    twoShows.insert(twoShows.end(), oneShow.begin(), oneShow.end());
    EXPECT_EQ(provider->journal, twoShows);
    ASSERT_EQ(told.size(), 2u);
    // A show without parameters still tells its subscribers, with null.
    EXPECT_EQ(told[0], nullptr);
    EXPECT_EQ(told[1], parameters);  // the same instance
    subscription->Dispose();
}

TEST_F(RewardedAdTest, AFailureAfterTheAdWasUpReloadsAndAFailingProviderShowDoesNeither) {
    auto ad = MakeAd("unit");
    int successes = 0;
    auto subscription = ad->OnSuccess()->Subscribe([&](const IRewardedAd::OptionalParameters&) { ++successes; });
    provider->journal.clear();
    Platform::Tasks::Task<ShowResult> failed = ad->Show();
    provider->show.SetResult(ShowResult::Failure);
    EXPECT_EQ(failed.GetResult(), ShowResult::Failure);
    // The ad was used up although it failed, so a new one is loaded, but neither OnSuccess nor the
    // success callback runs.
    EXPECT_EQ(provider->journal, (std::vector<std::string>{"ready? unit", "show unit", "load unit"}));

    provider->journal.clear();
    // Here the show never starts: the error reaches the caller through the task and no load
    // follows.
    provider->failShow = std::make_exception_ptr(std::runtime_error("duplicate show"));
    Platform::Tasks::Task<ShowResult> thrown = ad->Show();
    EXPECT_THROW(thrown.GetResult(), std::runtime_error);
    EXPECT_EQ(provider->journal, (std::vector<std::string>{"ready? unit", "show unit"}));
    EXPECT_EQ(successes, 0);
    subscription->Dispose();
}

TEST_F(RewardedAdTest, EachAdHandsOnOnlyTheRevenueOfItsOwnUnit) {
    auto a = MakeAd("A");
    auto b = MakeAd("B");
    std::vector<std::string> seen;
    auto ra = a->OnRevenuePaid().Add([&](const RevenuePaidData& data) { seen.push_back("a " + data.AdUnitId()); });
    auto rb = b->OnRevenuePaid().Add([&](const RevenuePaidData& data) { seen.push_back("b " + data.AdUnitId()); });
    provider->revenue->OnNext(RevenuePaidData("Net", "A", "USD", 0.01));
    // Belongs to neither ad and is dropped by both.
    provider->revenue->OnNext(RevenuePaidData("Net", "C", "USD", 0.01));
    a->Dispose();
    // A was disposed and stays silent, while B still receives its own revenue.
    provider->revenue->OnNext(RevenuePaidData("Net", "A", "USD", 0.01));
    provider->revenue->OnNext(RevenuePaidData("Net", "B", "USD", 0.02));
    EXPECT_EQ(seen, (std::vector<std::string>{"a A", "b B"}));
    EXPECT_EQ(a->Name(), "A placement");
}

TEST_F(RewardedAdTest, TheWatchedCounterAddsEverySuccessOfItsAdsToTheSavedTotal) {
    auto a = MakeAd("A");
    auto b = MakeAd("B");
    // The saved total is 5; two successes make 7, and the failure between them adds nothing.
    AdsWatchedCounter counter(5, {a, b});
    counter.Initialize();
    // Show has to come first, since it creates the completion source that SetResult then
    // completes.
    auto show = [&](const std::shared_ptr<RewardedAd>& ad, ShowResult result) {
        Platform::Tasks::Task<ShowResult> task = ad->Show();
        provider->show.SetResult(result);
        (void)task.GetResult();
    };
    show(a, ShowResult::Success);
    show(b, ShowResult::Failure);
    show(b, ShowResult::Success);
    EXPECT_EQ(counter.AdsWatchedCount()->Value(), 7);
    counter.Dispose();
    show(a, ShowResult::Success);
    EXPECT_EQ(counter.AdsWatchedCount()->Value(), 7);

    // A negative saved total is replaced by 0 and leaves one warning in the log.
    AdsWatchedCounter damaged(-3, {a});
    EXPECT_EQ(damaged.AdsWatchedCount()->Value(), 0);
    EXPECT_EQ(log->Count(Platform::Engine::LogLevel::Warning), 1u);
}

TEST(RewardedAdReactiveAsset, ReadsItsPlacementAndUnitIds) {
    Platform::Assets::AssetDatabase database;
    RegisterAdsKinds(database.Kinds());
    database.LoadFromString("ads/InstantIncome.json", R"({"kind": "RewardedAdReactiveAsset", "Id": "InstantIncome",
        "Name": "InstantIncome", "adIdAndroid": "unit-instant", "adIdIOS": "unit-instant-ios"})");
    auto asset = database.Get<RewardedAdReactiveAsset>("ads/InstantIncome");
    EXPECT_EQ(asset->PlacementName(), "InstantIncome");
    // Both platform ids are authored, and the Android one is the answer here.
    EXPECT_EQ(asset->AdId(), "unit-instant");
    EXPECT_EQ(asset->Id, "InstantIncome");
    asset->OnSuccess();  // no command: nothing to run
}

}  // namespace
}  // namespace Halvex::Ads

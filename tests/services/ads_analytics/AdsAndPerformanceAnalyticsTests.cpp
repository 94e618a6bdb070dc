/*
 * Checks what two emitters send to analytics: one reports successful ads and paid impressions, the
 * other sums up frame times and memory per interval. Both write through a composite service into a
 * recording back-end, whose events are compared as text. Ad events start at a fake provider and
 * pass through the ads and their assets to the listener. Frames come either from engine steps,
 * once the controller is initialized, or from direct OnUpdate calls that give exact control over
 * the interval.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/os/SystemMemory.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/runtime/Exceptions.h"
#include "services/ads/RewardedAd.h"
#include "services/ads/RewardedAdReactiveAsset.h"
#include "services/ads_analytics/AdsAnalyticsListener.h"
#include "services/ads_analytics/PerformanceAnalyticsController.h"
#include "services/analytics/CompositeAnalyticsService.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "tests/services/ads/FakeRewardedAdProvider.h"
#include "tests/services/analytics/RecordingAnalyticsService.h"

namespace Halvex {
namespace {

using Analytics::Testing::RecordingAnalyticsService;

// Both emitters send through the composite service (which checks every
// name) to a recording back-end.
struct Emitters : Platform::Engine::Testing::EngineFixture, ::testing::Test {
    std::shared_ptr<RecordingAnalyticsService> backEnd = std::make_shared<RecordingAnalyticsService>();
    std::shared_ptr<Analytics::IAnalyticsService> analytics = std::make_shared<Analytics::CompositeAnalyticsService>(
        std::vector<std::shared_ptr<Analytics::IAnalyticsService>>{backEnd});
};

struct AdsAnalytics : Emitters {
    AdsAnalytics() {
        // The tuples hold pointers to the fixture's fields, so one loop body fills both pairs of
        // asset and ad. The listener is made afterwards, when each asset already holds its ad.
        for (auto& [asset, ad, unit, name] : {std::tuple{&shopAsset, &shopAd, "unit-shop", "ShopGems"},
                                              std::tuple{&incomeAsset, &incomeAd, "unit-income", "InstantIncome"}}) {
            *ad = std::make_shared<Ads::RewardedAd>(unit, name, nullptr, nullptr, provider);
            (*ad)->Initialize();
            *asset = std::make_shared<Ads::RewardedAdReactiveAsset>();
            (*asset)->placementName = name;
            (*asset)->ResetValue();
            (*asset)->SetValue(*ad);
        }
        listener = std::make_shared<Ads::AdsAnalyticsListener>(
            analytics, std::vector<std::shared_ptr<Ads::RewardedAdReactiveAsset>>{shopAsset, incomeAsset});
        listener->Initialize();
    }
    // Completes the show by hand, so the event has been sent by the time this returns.
    void Succeed(Ads::RewardedAd& ad, Ads::IRewardedAd::OptionalParameters parameters) {
        auto shown = ad.Show(std::move(parameters));
        provider->show.SetResult(Ads::IRewardedAd::ShowResult::Success);
        EXPECT_EQ(shown.GetResult(), Ads::IRewardedAd::ShowResult::Success);
    }

    std::shared_ptr<Ads::Testing::FakeRewardedAdProvider> provider =
        std::make_shared<Ads::Testing::FakeRewardedAdProvider>();
    std::shared_ptr<Ads::RewardedAd> shopAd, incomeAd;
    std::shared_ptr<Ads::RewardedAdReactiveAsset> shopAsset, incomeAsset;
    std::shared_ptr<Ads::AdsAnalyticsListener> listener;
};

TEST_F(AdsAnalytics, EverySuccessAndPaidImpressionIsReported) {
    Succeed(*shopAd, std::make_shared<const Analytics::AnalyticsParameters>(Analytics::AnalyticsParameters{
                         {"reward_kind", std::make_shared<Platform::Runtime::Box<std::string>>("gems")}}));
    Succeed(*incomeAd, nullptr);
    // A failed show leaves no event, as the list below confirms.
    auto failed = shopAd->Show();
    provider->show.SetResult(Ads::IRewardedAd::ShowResult::Failure);
    provider->revenue->OnNext(Ads::RevenuePaidData("net", "unit-income", "USD", 0.25));
    // Neither ad has this unit, so its revenue goes unreported.
    provider->revenue->OnNext(Ads::RevenuePaidData("net", "unit-other", "USD", 9.0));
    EXPECT_EQ(backEnd->events, (std::vector<std::string>{
                                   "rewarded_ad_success {ad_placement=ShopGems, reward_kind=gems}",
                                   "rewarded_ad_success {ad_placement=InstantIncome}",
                                   "revenue net unit-income USD 0.25",
                               }));

    // A parameter that would overwrite the placement is refused.
    EXPECT_THROW(listener->OnSuccess(
                     "ShopGems", std::make_shared<const Analytics::AnalyticsParameters>(Analytics::AnalyticsParameters{
                                     {"ad_placement", std::make_shared<Platform::Runtime::Box<std::string>>("x")}})),
                 Platform::Runtime::ArgumentException);

    listener->Dispose();
    // The total stays at 3: the refused call above sent nothing either, and after Dispose neither
    // a success nor revenue gets through.
    Succeed(*shopAd, nullptr);
    provider->revenue->OnNext(Ads::RevenuePaidData("net", "unit-shop", "USD", 1.0));
    EXPECT_EQ(backEnd->events.size(), 3u);
}

struct PerformanceAnalytics : Emitters {
    PerformanceAnalytics() {
        // The source reads the field on each call, so a test changes the measured memory simply by
        // assigning to it.
        Platform::Engine::SystemMemory::Of(engine).SetSource([this] { return memory; });
    }
    // The entries of the summaries sent so far.
    std::vector<std::string> Summaries() const { return backEnd->events; }

    // 2 MB in bytes, as the summaries count 1048576 bytes to the megabyte.
    std::int64_t memory = 2 * 1048576;
};

// 62.5 ms frames against a 60 fps target (19.6 ms): every frame is slow.
// The 160th frame ends a 10-second interval and is counted in it, so the
// share of slow frames is exactly 1 in every summary.
TEST_F(PerformanceAnalytics, OneSummaryPerIntervalWithItsOwnFrames) {
    Analytics::PerformanceAnalyticsController controller(analytics, 60, 10);
    // A frame counts as slow from a limit of 1/51 s, about 19.6 ms, and not already above 1/60 s,
    // about 16.7 ms.
    EXPECT_FLOAT_EQ(controller.TargetFrameTimeSeconds(), 1.0f / 51.0f);
    controller.Initialize();
    // 159 x 0.0625 = 9.9375 s, just short of the interval. The step is a power of two, so the sum
    // has no rounding error and reaches exactly 10 with the next frame.
    for (int frame = 0; frame < 159; ++frame) engine.Step(0.0625f);
    EXPECT_TRUE(Summaries().empty());
    // Only the closing frame sees 4 MB: the average is (159 x 2 + 4) / 160 = 2.0125, while the
    // maximum is 4.
    memory = 4 * 1048576;
    engine.Step(0.0625f);
    const std::string first =
        "performance_analytics_data {averageFrameTime=(float)0.0625, framesOverTargetTimePercent=(float)1, "
        "maxFrameTime=(float)0.0625, averageUsedMemoryMB=(float)2.0125, maxUsedMemoryMB=(float)4, "
        "performanceCriticalScenes=}";
    ASSERT_EQ(Summaries(), (std::vector<std::string>{first}));
    for (int frame = 0; frame < 160; ++frame) engine.Step(0.0625f);
    ASSERT_EQ(Summaries().size(), 2u);
    EXPECT_NE(Summaries()[1].find("framesOverTargetTimePercent=(float)1,"), std::string::npos);
    // An average of exactly 4 shows that the samples of the first interval were cleared; any 2 MB
    // sample left over would lower it.
    EXPECT_NE(Summaries()[1].find("averageUsedMemoryMB=(float)4,"), std::string::npos);

    controller.Dispose();
    // 12.5 s, more than a whole interval, yet no further summary is sent.
    for (int frame = 0; frame < 200; ++frame) engine.Step(0.0625f);
    EXPECT_EQ(Summaries().size(), 2u);
}

// An interval reached by the first frame still has that frame: the figures
// stay finite.
TEST_F(PerformanceAnalytics, AnIntervalEndedByItsFirstFrameIsFinite) {
    // With an interval of 0 each update closes its own interval. The first frame is under the
    // limit and gives a share of 0, the second is over it and gives 1, so nothing carries over
    // between them.
    Analytics::PerformanceAnalyticsController controller(analytics, 60, 0);
    controller.OnUpdate(0.01f);
    controller.OnUpdate(0.05f);
    EXPECT_EQ(Summaries(), (std::vector<std::string>{
                               "performance_analytics_data {averageFrameTime=(float)0.01, "
                               "framesOverTargetTimePercent=(float)0, maxFrameTime=(float)0.01, "
                               "averageUsedMemoryMB=(float)2, maxUsedMemoryMB=(float)2, performanceCriticalScenes=}",
                               "performance_analytics_data {averageFrameTime=(float)0.05, "
                               "framesOverTargetTimePercent=(float)1, maxFrameTime=(float)0.05, "
                               "averageUsedMemoryMB=(float)2, maxUsedMemoryMB=(float)2, performanceCriticalScenes=}",
                           }));
}

TEST_F(PerformanceAnalytics, SlowFramesNameTheLoadedScenesCutTo99Characters) {
    auto& scenes = Platform::Engine::SceneSystem::Of(engine);
    // Each name has 62 characters, so the two with a comma make 125 and must be cut.
    const std::string longA = "s_" + std::string(60, 'A');
    const std::string longB = "s_" + std::string(60, 'B');
    for (const std::string& name : {longA, longB}) {
        scenes.RegisterScene(name, [](Platform::Engine::SceneBuilder&) {});
        // Additive, so that the second scene does not replace the first.
        auto operation = scenes.LoadSceneAsync(name, Platform::Engine::LoadSceneMode::Additive);
    }
    engine.Step(0.01f);
    engine.Step(0.01f);
    ASSERT_EQ(scenes.LoadedSceneCount(), 2u);

    Analytics::PerformanceAnalyticsController controller(analytics, 60, 1);
    controller.OnUpdate(0.01f);  // fast: no scenes looked at
    // The total is 0.51 s here and 1.01 s after the next update, which closes the interval of 1 s.
    controller.OnUpdate(0.5f);
    controller.OnUpdate(0.5f);
    ASSERT_EQ(Summaries().size(), 1u);
    const std::string joined = longA + "," + longB;
    // 99 characters hold the first name, the comma and 36 characters of the second. The closing
    // brace in the search text proves that nothing follows the cut.
    EXPECT_NE(Summaries()[0].find("performanceCriticalScenes=" + joined.substr(0, 99) + "}"), std::string::npos)
        << Summaries()[0];
    // Two slow frames out of three; the fast one counts in the total.
    EXPECT_NE(Summaries()[0].find("framesOverTargetTimePercent=(float)0.6666667"), std::string::npos) << Summaries()[0];
}

}  // namespace
}  // namespace Halvex

/*
 * Runs the Singular controller, analytics back-end, ads listener and bootstrap step against the
 * attribution SDK that belongs to a test engine, then reads back what that SDK recorded. Calls go
 * from the service or the listener into one controller and from there to the SDK, so most
 * assertions look at the SDK's events, revenues and user id. The bootstrap tests build on the same
 * fixture but take the controller from the container that the step fills. Order matters there: the
 * user id, the template name, the advertising id and a scripted failure are set before the step
 * runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/bootstrapping/BootstrappingContainer.h"
#include "core/reactive_assets/BasicReactiveAssets.h"
#include "integrations/singular/BootstrapSingularInternal.h"
#include "integrations/singular/SingularAdsAnalyticsListener.h"
#include "integrations/singular/SingularAnalyticsService.h"
#include "integrations/singular/SingularController.h"
#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/reactive/Subject.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Object.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "services/ads/RevenuePaidData.h"
#include "services/ads/RewardedAdReactiveAsset.h"
#include "tests/services/ad_placements/AdPlacementTestSupport.h"

namespace Halvex::SDKs::Singular {
namespace {

using Platform::Sdk::Attribution::Attributes;
using Platform::Sdk::Attribution::AttributionSdk;

// Members are initialised in the order they are declared, and this fixture relies on it: the
// engine must exist before the SDK is looked up from it, and the controller is given the address
// of that SDK. Destruction runs the other way, so the fixture lets go of its controller before the
// engine goes.
class SingularTest : public ::testing::Test {
protected:
    // The sink is a member too, but it can be added here because all member initialisers have
    // finished before the constructor's body runs.
    SingularTest() { engine.Log().AddSink(log); }

    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    std::shared_ptr<Platform::Engine::CaptureLogSink> log = std::make_shared<Platform::Engine::CaptureLogSink>();
    AttributionSdk& sdk = AttributionSdk::Of(engine);
    std::shared_ptr<SingularController> controller = std::make_shared<SingularController>(&sdk);
};

TEST_F(SingularTest, ATestDeviceSendsNothing) {
    controller->SetIsTestDevice(true);
    controller->SetSingUserId("player");
    controller->SendLoginEvent(true);
    controller->SendRateAppEvent(false);
    controller->SendGenericEvent("level_up", std::nullopt);
    controller->SendAdRevenueEvent("network", "USD", 0.02, "unit");
    EXPECT_FALSE(sdk.CustomUserId().has_value());
    EXPECT_TRUE(sdk.Events().empty());
    EXPECT_TRUE(sdk.AdRevenues().empty());

    // Lowering the flag also shows that the calls above were dropped and not queued: had they been
    // kept, the list would hold more than the one rate event sent here.
    controller->SetIsTestDevice(false);
    controller->SendRateAppEvent(false);
    ASSERT_EQ(sdk.Events().size(), 1u);
    EXPECT_EQ(sdk.Events()[0].Name, "sngRate");
    EXPECT_EQ(sdk.Events()[0].EventAttributes, (Attributes{{"sngAttrSuccess", false}}));
}

// Every form of event keeps its values in their own types; enabling sends
// the login event; revenue goes out as a record, never with extra values.
TEST_F(SingularTest, TheAnalyticsBackEndSendsEachEventWithItsAttributes) {
    SingularAnalyticsService service(controller);
    // Enabling puts the login event at index 0, so "opened", the first event logged by hand, is
    // found at index 1.
    service.SetEnabled("player-1");
    service.LogEvent("opened");
    service.LogEvent("count", "n", std::int32_t{3});
    // 1 << 40 does not fit in 32 bits, so a value narrowed on its way to the SDK would not match
    // the 64-bit attribute expected at index 3.
    service.LogEvent("big", "n", std::int64_t{1} << 40);
    service.LogEvent("ratio", "r", 0.5);
    service.LogEvent("named", "who", std::string_view("miner"));
    // Values of mixed types travel boxed in one parameter list and must come out as plain
    // attributes: the boxed "a" as a string, the boxed 1.5 as a double.
    service.LogEvent(
        "many", Analytics::AnalyticsParameters{{"text", std::make_shared<Platform::Runtime::Box<std::string>>("a")},
                                               {"number", std::make_shared<Platform::Runtime::Box<double>>(1.5)}});
    service.LogRateAppEvent(true);
    // A null pointer means no extra parameters, and this call makes the single revenue record
    // checked at the end.
    service.LogAdRevenuePaid("network", "unit", "USD", 0.25, nullptr);
    const Analytics::AnalyticsParameters extra{{"x", std::make_shared<Platform::Runtime::Box<double>>(1.0)}};
    try {
        // The refused call must leave no trace: the revenue count is still one after both calls.
        service.LogAdRevenuePaid("network", "unit", "USD", 0.25, &extra);
        ADD_FAILURE() << "extra parameters were taken";
    } catch (const Platform::Runtime::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Singular does not support additional parameters for Ad Revenue Paid event.");
    }

    EXPECT_EQ(sdk.CustomUserId(), "player-1");
    const auto& events = sdk.Events();
    // Login, six logged events and the rate event make eight; revenue goes to its own list and
    // does not count here.
    ASSERT_EQ(events.size(), 8u);
    EXPECT_EQ(events[0].Name, "sngLogin");
    EXPECT_EQ(events[0].EventAttributes, (Attributes{{"sngAttrSuccess", true}}));
    EXPECT_EQ(events[1].Name, "opened");
    EXPECT_FALSE(events[1].EventAttributes.has_value());
    EXPECT_EQ(events[2].EventAttributes, (Attributes{{"n", std::int32_t{3}}}));
    EXPECT_EQ(events[3].EventAttributes, (Attributes{{"n", std::int64_t{1} << 40}}));
    EXPECT_EQ(events[4].EventAttributes, (Attributes{{"r", 0.5}}));
    EXPECT_EQ(events[5].EventAttributes, (Attributes{{"who", std::string("miner")}}));
    EXPECT_EQ(events[6].EventAttributes, (Attributes{{"text", std::string("a")}, {"number", 1.5}}));
    EXPECT_EQ(events[7].Name, "sngRate");
    ASSERT_EQ(sdk.AdRevenues().size(), 1u);
    EXPECT_EQ(sdk.AdRevenues()[0].AdUnitId, "unit");
    EXPECT_EQ(sdk.AdRevenues()[0].Revenue, 0.25);
}

// The first value under a name and parameter is the starting state; the
// record is the service's, so another stream of the same pair sends its
// first value.
TEST_F(SingularTest, ChangeEventsSendEveryValueAfterTheFirstOfTheirKey) {
    SingularAnalyticsService service(controller);
    auto first = std::make_shared<Platform::Reactive::Subject<std::int32_t>>();
    auto second = std::make_shared<Platform::Reactive::Subject<std::int32_t>>();
    auto one = service.LogChangeEvents("coins", "amount", first);
    // 5 only sets the baseline for coins and amount; 6 is the first change and becomes event 0.
    first->OnNext(5);
    first->OnNext(6);
    auto two = service.LogChangeEvents("coins", "amount", second);
    second->OnNext(7);
    one->Dispose();
    // The first subscription is disposed by now, so 8 goes nowhere and the total stays at the two
    // events for 6 and 7.
    first->OnNext(8);
    two->Dispose();
    ASSERT_EQ(sdk.Events().size(), 2u);
    EXPECT_EQ(sdk.Events()[0].EventAttributes, (Attributes{{"amount", std::int32_t{6}}}));
    EXPECT_EQ(sdk.Events()[1].EventAttributes, (Attributes{{"amount", std::int32_t{7}}}));
}

TEST_F(SingularTest, TheListenerReportsEveryAdsRevenueUntilItIsDisposed) {
    // There are two ads and the second one raises first, so a listener that hooked up only the
    // first holder would record nothing.
    auto ads = std::vector<std::shared_ptr<AdPlacementsTesting::FakeRewardedAd>>{
        std::make_shared<AdPlacementsTesting::FakeRewardedAd>(),
        std::make_shared<AdPlacementsTesting::FakeRewardedAd>()};
    std::vector<SingularAdsAnalyticsListener::RewardedAdHolder> holders;
    for (const auto& ad : ads) {
        auto holder = std::make_shared<Ads::RewardedAdReactiveAsset>();
        holder->ResetValue();
        holder->SetValue(ad);
        holders.push_back(holder);
    }
    SingularAdsAnalyticsListener listener(holders, controller);
    listener.Initialize();
    ads[1]->revenue.Raise(Ads::RevenuePaidData("network", "unit-buff", "USD", 0.03));
    ASSERT_EQ(sdk.AdRevenues().size(), 1u);
    EXPECT_EQ(sdk.AdRevenues()[0].AdNetwork, "network");
    EXPECT_EQ(sdk.AdRevenues()[0].Currency, "USD");
    EXPECT_EQ(sdk.AdRevenues()[0].AdUnitId, "unit-buff");
    // After disposal both ads still raise their revenue, and the count must stay at the one record
    // made before.
    listener.Dispose();
    ads[0]->revenue.Raise(Ads::RevenuePaidData("network", "unit-instant", "USD", 0.01));
    ads[1]->revenue.Raise(Ads::RevenuePaidData("network", "unit-buff", "USD", 0.01));
    EXPECT_EQ(sdk.AdRevenues().size(), 1u);
}

// Adds what the bootstrap step works with: a scene template for the SDK's object, a user id asset
// with a value, and a rewarded ad that the containers are built with. The step is not run here, so
// a test can still prepare the SDK first.
class BootstrapSingularTest : public SingularTest {
protected:
    using Container = Halvex::Bootstrapping::BootstrappingContainer;

    BootstrapSingularTest() {
        // The step finds the template by name, so this string has to equal singularTemplate below.
        // The callback attaches the SDK component to the root object it is handed.
        Platform::Engine::SceneSystem::Of(engine).RegisterTemplate(
            "SingularSDK", [](Platform::Engine::GameObject& root) {
                root.AddComponent<Platform::Sdk::Attribution::AttributionSdkObject>();
            });
        userId->Id = "SDKUserId";
        userId->ResetValue();
        userId->SetValue("player-7");
        rewardedAd->Id = "InstantIncome";
        step->singularTemplate = "SingularSDK";
        step->userId = userId;
    }

    // A fresh container for each run keeps the bindings of one run out of the next, while the
    // rewarded ad asset is shared by them.
    std::shared_ptr<Container> NewContainer() {
        return std::make_shared<Container>(std::vector<Container::AssetPtr>{rewardedAd});
    }

    std::shared_ptr<ReactiveAssets::StringReactiveAsset> userId =
        std::make_shared<ReactiveAssets::StringReactiveAsset>();
    std::shared_ptr<Ads::RewardedAdReactiveAsset> rewardedAd = std::make_shared<Ads::RewardedAdReactiveAsset>();
    std::shared_ptr<BootstrapSingularInternal> step = std::make_shared<BootstrapSingularInternal>();
};

TEST_F(BootstrapSingularTest, TheStepStartsTheSdkAndBindsTheControllerAndTheRevenueListener) {
    // The id has to be in place before the run, because the controller bound by the step is
    // expected to carry it.
    Platform::Sdk::Attribution::AdvertisingIdBridge::Of(engine).SetAdvertisingId("ad-id-1");
    auto container = NewContainer();
    auto run = step->Run(container, {});
    engine.Step(1.0f / 60);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_EQ(sdk.DataSharingLimited(), false);
    EXPECT_EQ(sdk.InitializeCount(), 1);
    EXPECT_EQ(sdk.CustomUserId(), "player-7");
    EXPECT_EQ(sdk.LiveObjects(), 1);
    EXPECT_EQ(container->Get<SingularController>()->DeviceId(), "ad-id-1");
    EXPECT_TRUE(container->HasValue<SingularAdsAnalyticsListener>());
}

// A desktop has no advertising id: a warning, and the device id stays empty.
TEST_F(BootstrapSingularTest, AnUnreadableAdvertisingIdIsAWarning) {
    auto container = NewContainer();
    auto run = step->Run(container, {});
    // With no id set, the run is already complete when Run returns, without an engine step.
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_EQ(container->Get<SingularController>()->DeviceId(), "");
    EXPECT_EQ(log->Count(Platform::Engine::LogLevel::Warning), 1u);
    const auto warnings = log->Messages(Platform::Engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    // Only the start of the message is compared, so text may follow the constant.
    EXPECT_TRUE(warnings[0].starts_with(BootstrapSingularInternal::AdvertisingIdWarning)) << warnings[0];
}

// A cancelled start-up makes the SDK's object but binds nothing; a start-up
// run again after it finds the object and makes no other.
TEST_F(BootstrapSingularTest, TheSdksObjectIsMadeOnceHoweverManyRunsThereAre) {
    Platform::Tasks::CancellationTokenSource cancelled;
    // The token is cancelled before Run is called, so even a start-up given up from the outset
    // leaves one live object, but no binding and no initialise call.
    cancelled.Cancel();
    auto first = NewContainer();
    auto cancelledRun = step->Run(first, cancelled.Token());
    EXPECT_EQ(sdk.LiveObjects(), 1);
    EXPECT_FALSE(first->HasValue<SingularController>());
    EXPECT_EQ(sdk.InitializeCount(), 0);

    step->Reset();
    auto second = NewContainer();
    auto run = step->Run(second, {});
    engine.Step(1.0f / 60);
    // Live objects stay at 1 while the initialise count goes from 0 to 1, so the second run took
    // over the object left by the first.
    EXPECT_EQ(sdk.LiveObjects(), 1);
    EXPECT_TRUE(second->HasValue<SingularController>());
    EXPECT_EQ(sdk.InitializeCount(), 1);
}

TEST_F(BootstrapSingularTest, AFailingSdkFailsTheStepAndAMissingTemplateIsNamed) {
    // The failure is scripted before the run, and the exception has to end up in the returned run
    // instead of escaping from Run.
    sdk.ScriptInitializeFailure(std::make_exception_ptr(Platform::Runtime::InvalidOperationException("no sdk")));
    auto run = step->Run(NewContainer(), {});
    EXPECT_TRUE(run.IsFaulted());

    // This step is given a template name that was not registered and no user id asset, and its
    // error has to quote the name.
    auto other = std::make_shared<BootstrapSingularInternal>();
    other->singularTemplate = "Missing";
    auto missing = other->Run(NewContainer(), {});
    ASSERT_TRUE(missing.IsFaulted());
    try {
        // GetResult rethrows what the faulted run holds, which is how the message is reached.
        missing.GetResult();
    } catch (const Platform::Runtime::InvalidOperationException& error) {
        EXPECT_NE(std::string(error.what()).find("'Missing'"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace Halvex::SDKs::Singular

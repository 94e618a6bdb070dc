/*
 * Tests two conditions that watch a session provider: one compares the session count, the other
 * turns true once enough time has passed since the session start. The provider reaches a condition
 * through a reactive asset, and the tests change the provider's properties to see the condition
 * follow. Time is simulated: one fixture method moves the wall clock and the engine together, and
 * the time condition reads that clock through a replaced function. A condition is configured first
 * and enabled after that. The last test builds the same conditions from JSON data.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/reactive_assets/ReactiveAsset.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/DateTimeOffset.h"
#include "services/conditions/IsSessionCount.h"
#include "services/conditions/IsTimeSinceSessionStart.h"
#include "services/conditions/SessionConditionKinds.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Halvex::SessionManagement {
namespace {

using Platform::Reactive::ReactiveProperty;
using Platform::Runtime::DateTimeOffset;
using Platform::Runtime::TimeSpan;

// Hands out its own writable properties as read-only ones, so a test that sets count or start is
// seen by whatever already subscribed through the interface.
class FakeSessionProvider final : public ISessionProvider {
public:
    std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<int>> SessionCount() const override { return count; }
    std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<DateTimeOffset>> SessionStartTimestamp()
        const override {
        return start;
    }
    bool IsFirstSessionOfTheDay() const override { return false; }

    std::shared_ptr<ReactiveProperty<int>> count = std::make_shared<ReactiveProperty<int>>(1);
    std::shared_ptr<ReactiveProperty<DateTimeOffset>> start = std::make_shared<ReactiveProperty<DateTimeOffset>>();
};

// A concrete, empty subclass, so that the asset can be registered and loaded under a kind name of
// its own in the data test.
class SessionProviderAsset final : public ReactiveAssets::ReactiveAsset<ISessionProvider> {};

struct SessionConditionTest : ::testing::Test, Platform::Engine::Testing::EngineFixture {
    SessionConditionTest() {
        // Reset comes first, so that it cannot undo the provider set on the next line.
        asset->ResetValue();
        asset->SetValue(provider);
        // The session starts at the fixture's current time, so the elapsed time is zero when a
        // test begins.
        provider->start->SetValue(now);
    }
    // A frame that also moves the wall clock on.
    void Frame(double seconds) {
        // The clock moves before the engine steps, so code that runs during the frame already
        // reads the new time.
        now = now.AddSeconds(seconds);
        engine.Step(static_cast<float>(seconds));
    }

    DateTimeOffset now = DateTimeOffset::Parse("2024-05-01T10:00:00.0000000+00:00");
    std::shared_ptr<FakeSessionProvider> provider = std::make_shared<FakeSessionProvider>();
    std::shared_ptr<SessionProviderAsset> asset = std::make_shared<SessionProviderAsset>();
};

TEST_F(SessionConditionTest, SessionCountComparesTheProvidersCountAndFollowsIt) {
    IsSessionCount condition;
    // The provider, operator and limit are all in place before Enable, which is what starts the
    // evaluation.
    condition.sessionProvider = asset;
    condition.comparisonOperator = ScriptableConditions::NumericalComparisonOperator::IsGreaterOrEqual;
    condition.valueToCompareTo = 3;
    condition.Enable();
    // The fake begins with a count of 1, and 1 >= 3 is false. Setting it to 3 makes 3 >= 3 true
    // without enabling again.
    EXPECT_FALSE(condition.Value());
    provider->count->SetValue(3);
    EXPECT_TRUE(condition.Value());
}

TEST_F(SessionConditionTest, TimeSinceSessionStartTurnsTrueAfterItsTimeAndFalseAgainOnANewSession) {
    IsTimeSinceSessionStart condition;
    condition.sessionProvider = asset;
    condition.timeInSeconds = 60;
    // Reads the fixture's clock through this on every call, so it follows each Frame; a copied
    // time would stand still.
    condition.utcNow = [this] { return now; };
    condition.Enable();
    EXPECT_FALSE(condition.Value());

    for (int second = 0; second < 60; ++second) Frame(1);
    EXPECT_FALSE(condition.Value());  // exactly 60 s: not yet before now
    // Second 61: the start plus 60 s now lies strictly before the current time.
    Frame(1);
    EXPECT_TRUE(condition.Value());

    // The new start counts from this moment, so the condition falls back to false at once, with no
    // frame in between.
    provider->start->SetValue(now);  // a new session
    EXPECT_FALSE(condition.Value());
    for (int second = 0; second < 60; ++second) Frame(1);
    Frame(1);
    EXPECT_TRUE(condition.Value());

    // 3600 s ago is well beyond the limit of 60 s, so there is nothing to wait for and no frame is
    // needed.
    provider->start->SetValue(now - TimeSpan::FromSeconds(3600));  // a start long past: true at once
    EXPECT_TRUE(condition.Value());
}

TEST_F(SessionConditionTest, DisablingEndsTheWaitAndANewStartRestartsIt) {
    IsTimeSinceSessionStart condition;
    condition.sessionProvider = asset;
    condition.timeInSeconds = 10;
    condition.utcNow = [this] { return now; };
    condition.Enable();
    Frame(5);
    provider->start->SetValue(now);  // restarts the wait from here
    // Eleven seconds after the first start but only six after the second. A wait still running
    // from the first start would have passed its 10 s and shown true.
    Frame(6);
    EXPECT_FALSE(condition.Value());
    // Now eleven seconds after the second start, which is more than 10.
    Frame(5);
    EXPECT_TRUE(condition.Value());

    provider->start->SetValue(now);
    // The session has just restarted, so the value is false. The 20 s that follow would make it
    // true if the wait were still running.
    condition.Disable();
    Frame(20);
    EXPECT_FALSE(condition.Value());  // frozen while disabled
    // Enabling compares the times afresh: 20 s have passed against a limit of 10, so it is true
    // without another frame.
    condition.Enable();
    EXPECT_TRUE(condition.Value());
}

TEST_F(SessionConditionTest, DataFilesAuthorTheSessionConditions) {
    // Gives a condition an owner in the data, since conditions are written inline as a field and
    // are not assets with a name here. The inner "kind" selects the concrete condition class.
    class Holder final : public Platform::Assets::Asset {
    public:
        void Read(Platform::Assets::FieldReader& reader) override { reader.Read("condition", condition); }
        std::shared_ptr<ScriptableConditions::ScriptableCondition> condition;
    };
    Platform::Assets::AssetDatabase database;
    // The kinds are registered before the load, because the JSON refers to them by name.
    RegisterSessionConditionKinds(database.Kinds());
    database.Kinds().Register<SessionProviderAsset>("SessionProviderAsset");
    database.Kinds().Register<Holder>("Holder");
    database.LoadFromString("data.json", R"([
        {"kind": "SessionProviderAsset", "name": "Sessions", "Id": ""},
        {"kind": "Holder", "name": "Returning", "condition": {"kind": "IsSessionCount",
            "sessionProvider": {"ref": "Sessions"}, "comparisonOperator": "IsGreater", "valueToCompareTo": 1}},
        {"kind": "Holder", "name": "Later", "condition": {"kind": "IsTimeSinceSessionStart",
            "sessionProvider": {"ref": "Sessions"}, "timeInSeconds": 30}}
    ])");
    // The data creates the asset but cannot name a provider object, so the fake is put in by hand
    // before the condition is enabled.
    database.Get<SessionProviderAsset>("Sessions")->SetValue(provider);
    auto returning = database.Get<Holder>("Returning")->condition;
    returning->Enable();
    // IsGreater is strict: 1 > 1 is false, and 2 > 1 is true.
    EXPECT_FALSE(returning->Value());
    provider->count->SetValue(2);
    EXPECT_TRUE(returning->Value());
    // Checks only that the right class was created; its time behaviour is covered by the tests
    // above.
    EXPECT_NE(std::dynamic_pointer_cast<IsTimeSinceSessionStart>(database.Get<Holder>("Later")->condition), nullptr);
}

}  // namespace
}  // namespace Halvex::SessionManagement

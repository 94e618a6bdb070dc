/*
 * Drives the Firebase, crash-reporter, debug-log and buffering back-ends through their own calls
 * and compares exactly what each leaves behind: SDK events, crash-reporter lines, engine log
 * messages or a replay into another service. The fixture builds an engine for each test and takes
 * the SDK from it, so event counts start from zero. Calls run straight from a back-end into that
 * shared SDK, and the tests read the result back from its event list. One test puts the composite
 * in front to show that name checks happen there and not in the Firebase back-end. The buffering
 * tests need no engine and run without the fixture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/Exceptions.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/sdk/analytics/AnalyticsSdk.h"
#include "services/analytics/CompositeAnalyticsService.h"
#include "services/analytics/CrashlyticsAnalyticsService.h"
#include "services/analytics/FirebaseAnalyticsService.h"
#include "services/analytics/FlushAnalyticsService.h"
#include "services/analytics/LogAnalyticsService.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "tests/platform/engine/persistence/TemporaryFolder.h"
#include "tests/services/analytics/RecordingAnalyticsService.h"

namespace Halvex::Analytics {
namespace {

using Platform::Runtime::Box;
using Platform::Sdk::Analytics::AnalyticsSdk;
using Platform::Sdk::Analytics::AnalyticsSdkParameter;
using Testing::RecordingAnalyticsService;

// T is named at the call because it decides the box type: Boxed<std::string>("x") boxes a string,
// while deduction from the literal would box a const char*, which is a different type to a
// back-end that looks at the exact box.
template <class T>
Platform::Runtime::ObjectPtr Boxed(T value) {
    return std::make_shared<Box<T>>(std::move(value));
}

// Belongs to no Box type, so a back-end has to take its path for values it does not recognise.
struct Opaque final : Platform::Runtime::Object {};

// Order matters here. The EngineFixture base is built before the members, so the engine exists
// when sdk is taken from it, and sdk is declared before firebase, which is built on it. The
// constructor body runs after all of them.
struct BackEndTest : ::testing::Test, Platform::Engine::Testing::EngineFixture {
    BackEndTest() {
        // Points the SDK at this test's temporary folder, so no run reads or adds to the events of
        // another.
        sdk.SetOutputPath(folder / AnalyticsSdk::EventsFileName);
        sdk.SetAnalyticsCollectionEnabled(true);
    }

    // Needs at least one logged event, since back() on an empty list is undefined. The reference
    // points into the SDK's own list, so finish with it before logging again.
    const AnalyticsSdk::CollectedEvent& LastEvent() const { return sdk.Events().back(); }

    Platform::Engine::Testing::TemporaryFolder folder;
    AnalyticsSdk& sdk = AnalyticsSdk::Of(engine);
    FirebaseAnalyticsService firebase{sdk};
};

// --- Firebase back-end ---

TEST_F(BackEndTest, AdRevenueIsAnImpressionWithItsFourParametersInOrderThenTheExtraOnes) {
    // A null dictionary means no extra parameters: the event holds just the four fixed ones, in
    // this order.
    firebase.LogAdRevenuePaid("Net A", "unit-1", "USD", 0.0123, nullptr);
    EXPECT_EQ(LastEvent().Name, "ad_impression");
    EXPECT_EQ(LastEvent().Parameters, (std::vector<AnalyticsSdkParameter>{{"ad_source", std::string("Net A")},
                                                                          {"ad_unit_name", std::string("unit-1")},
                                                                          {"currency", std::string("USD")},
                                                                          {"value", 0.0123}}));

    // Extra entries are appended after the fixed four, so the one given here lands at index 4 of
    // 5.
    const AnalyticsParameters extra{{"ad_placement", Boxed<std::string>("InstantIncome")}};
    firebase.LogAdRevenuePaid("Net A", "unit-1", "USD", 0.5, &extra);
    ASSERT_EQ(LastEvent().Parameters.size(), 5u);
    EXPECT_EQ(LastEvent().Parameters[4], (AnalyticsSdkParameter{"ad_placement", std::string("InstantIncome")}));

    // The name currency is already taken by a fixed parameter. A duplicate is refused with an
    // exception; neither value replaces the other.
    const AnalyticsParameters clash{{"currency", Boxed<std::string>("EUR")}};
    EXPECT_THROW(firebase.LogAdRevenuePaid("Net A", "unit-1", "USD", 0.5, &clash),
                 Platform::Runtime::ArgumentException);
    // The two events are the two calls that succeeded, so the refused call threw before anything
    // reached the SDK.
    EXPECT_EQ(sdk.Events().size(), 2u);
}

TEST_F(BackEndTest, RateAppIsOneTextParameterSpelledAsTheSystemSpellsIt) {
    // The flag travels as the text True or False with a capital letter, not as a number. The
    // parameter name is compared letter for letter, so changing it in the back-end breaks this
    // test.
    firebase.LogRateAppEvent(true);
    EXPECT_EQ(LastEvent().Name, "Rate_App");
    EXPECT_EQ(LastEvent().Parameters, (std::vector<AnalyticsSdkParameter>{{"isSucess", std::string("True")}}));
    firebase.LogRateAppEvent(false);
    EXPECT_EQ(LastEvent().Parameters, (std::vector<AnalyticsSdkParameter>{{"isSucess", std::string("False")}}));
}

TEST_F(BackEndTest, DictionaryValuesAreTypedByTheirExactTypeAndNamesGoThroughUnchecked) {
    // The value's box type picks the parameter type: both integer widths arrive as 64-bit
    // integers, float and double as double, and bool and unknown objects as text. The names
    // contain spaces on purpose, because this back-end does not check them.
    firebase.LogEvent("event with space", {{"a key", Boxed<std::string>("x")},
                                           {"i32", Boxed<std::int32_t>(5)},
                                           {"i64", Boxed<std::int64_t>(6'000'000'000)},
                                           {"f32", Boxed<float>(1.5f)},
                                           {"f64", Boxed<double>(2.25)},
                                           {"flag", Boxed<bool>(true)},
                                           {"other", std::make_shared<Opaque>()}});
    EXPECT_EQ(LastEvent().Name, "event with space");
    const std::vector<AnalyticsSdkParameter>& parameters = LastEvent().Parameters;
    ASSERT_EQ(parameters.size(), 7u);
    EXPECT_EQ(parameters[0], (AnalyticsSdkParameter{"a key", std::string("x")}));
    EXPECT_EQ(parameters[1], (AnalyticsSdkParameter{"i32", std::int64_t{5}}));
    EXPECT_EQ(parameters[2], (AnalyticsSdkParameter{"i64", std::int64_t{6'000'000'000}}));
    // 1.5 has an exact binary form, so widening it from float to double gives exactly 1.5 and
    // plain equality is enough. A value such as 0.1f would not compare equal to 0.1.
    EXPECT_EQ(parameters[3], (AnalyticsSdkParameter{"f32", 1.5}));
    EXPECT_EQ(parameters[4], (AnalyticsSdkParameter{"f64", 2.25}));
    EXPECT_EQ(parameters[5], (AnalyticsSdkParameter{"flag", std::string("True")}));
    // Only the type's name is looked for, which leaves the rest of the fallback text free to
    // change.
    EXPECT_NE(std::get<std::string>(parameters[6].ParameterValue).find("Opaque"), std::string::npos);

    // A null value is an error of its own and does not take the text fallback that unknown objects
    // get.
    EXPECT_THROW(firebase.LogEvent("e", {{"missing", nullptr}}), Platform::Runtime::ArgumentNullException);
}

TEST_F(BackEndTest, TypedEventsCarryOneParameterOfTheirType) {
    firebase.LogEvent("plain");
    // The explicit integer types select the overload. Both widths end up as the SDK's 64-bit
    // parameter, as the checks below show.
    firebase.LogEvent("e", "p", std::int32_t{3});
    firebase.LogEvent("e", "p", std::int64_t{4});
    firebase.LogEvent("e", "p", 0.5);
    firebase.LogEvent("e", "p", "text");
    ASSERT_EQ(sdk.Events().size(), 5u);
    EXPECT_TRUE(sdk.Events()[0].Parameters.empty());
    EXPECT_EQ(sdk.Events()[1].Parameters[0], (AnalyticsSdkParameter{"p", std::int64_t{3}}));
    EXPECT_EQ(sdk.Events()[2].Parameters[0], (AnalyticsSdkParameter{"p", std::int64_t{4}}));
    EXPECT_EQ(sdk.Events()[3].Parameters[0], (AnalyticsSdkParameter{"p", 0.5}));
    EXPECT_EQ(sdk.Events()[4].Parameters[0], (AnalyticsSdkParameter{"p", std::string("text")}));
}

TEST_F(BackEndTest, ChangeEventsSkipOnlyTheFirstValueEverSeenForTheirNames) {
    auto level = std::make_shared<Platform::Reactive::ReactiveProperty<std::int32_t>>(5);
    // Subscribing delivers the current value 5 at once. It is the first one seen for this pair of
    // names, so it is swallowed; 6 and 7 are then sent.
    auto first = firebase.LogChangeEvents("level", "value", level);
    level->SetValue(6);
    level->SetValue(7);
    auto second = firebase.LogChangeEvents("level", "value", level);  // the key is known: 7 is sent
    // From here only the second subscription is alive, so 8 is sent once and not twice.
    first->Dispose();
    level->SetValue(8);
    second->Dispose();
    level->SetValue(9);
    std::vector<std::int64_t> sent;
    for (const auto& event : sdk.Events()) {
        EXPECT_EQ(event.Name, "level");
        // Both at(0) and std::get throw if an event has no parameter or one of another type, so a
        // wrong event fails the test instead of being misread.
        sent.push_back(std::get<std::int64_t>(event.Parameters.at(0).ParameterValue));
    }
    // 6 and 7 come from the first subscription, the repeated 7 from the second one starting, and 8
    // from the second alone. 5 was skipped, and 9 came after both had been disposed.
    EXPECT_EQ(sent, (std::vector<std::int64_t>{6, 7, 7, 8}));
}

TEST_F(BackEndTest, EnablingSetsTheUserIdAndSwitchesCollectionOn) {
    // The fixture has already switched collection on. It must be off here, or the last check would
    // pass even if SetEnabled did nothing.
    sdk.SetAnalyticsCollectionEnabled(false);
    firebase.SetEnabled("player-42");
    EXPECT_EQ(sdk.UserId(), "player-42");
    EXPECT_TRUE(sdk.IsCollectionEnabled());
}

// --- The composite in front of the Firebase back-end ---

TEST_F(BackEndTest, TheCompositeRefusesAKeyThatTheBackEndAloneWouldSend) {
    // The composite takes shared pointers, so the fixture's member cannot be handed to it. This is
    // a second back-end on the same SDK, which is why its events show up in sdk.
    auto direct = std::make_shared<FirebaseAnalyticsService>(sdk);
    CompositeAnalyticsService composite({direct});
    const AnalyticsParameters parameters{{"bad key", Boxed<std::string>("x")}};
    EXPECT_THROW(composite.LogEvent("fine", parameters), Platform::Runtime::ArgumentException);
    // The refusal comes before forwarding. The same dictionary sent directly below goes through,
    // space included.
    EXPECT_TRUE(sdk.Events().empty());
    direct->LogEvent("fine", parameters);
    EXPECT_EQ(LastEvent().Parameters[0].Name, "bad key");
}

// --- Crash-reporter back-end ---

TEST_F(BackEndTest, TheCrashReporterBackEndLeavesTheEventNameAsALine) {
    auto& reporter = Platform::Sdk::CrashReporter::Of(engine);
    CrashlyticsAnalyticsService crashlytics(reporter);
    crashlytics.LogEvent("a");
    crashlytics.LogEvent("b", "p", std::int32_t{1});
    crashlytics.LogEvent("c", "p", 2.0);
    crashlytics.LogEvent("d", {{"k", Boxed<std::string>("v")}});
    auto values = std::make_shared<Platform::Reactive::ReactiveProperty<std::int32_t>>(1);
    // Unlike the Firebase back-end, this one reports the value it receives on subscribing, so 1
    // and then 2 each leave a line "e".
    auto subscription = crashlytics.LogChangeEvents("e", "p", values);
    values->SetValue(2);
    subscription->Dispose();
    crashlytics.SetEnabled("player-1");
    // Only event names are written; parameter names and values are dropped, whichever overload was
    // called.
    EXPECT_EQ(reporter.LogLines(), (std::vector<std::string>{"a", "b", "c", "d", "e", "e"}));
    EXPECT_EQ(reporter.UserId(), "player-1");
    // Ad revenue and rating are not supported here and throw, so a caller cannot treat this
    // back-end as interchangeable with Firebase for those two calls.
    EXPECT_THROW(crashlytics.LogAdRevenuePaid("n", "u", "USD", 1, nullptr), Platform::Runtime::NotImplementedException);
    EXPECT_THROW(crashlytics.LogRateAppEvent(true), Platform::Runtime::NotImplementedException);
}

// --- Debug-log back-end ---

TEST_F(BackEndTest, TheLogBackEndWritesOneInformationLinePerCall) {
    LogAnalyticsService logger;
    logger.LogEvent("a");
    logger.LogEvent("b", "count", std::int32_t{3});
    // Beyond the 32-bit range, so narrowing on the way to the text would show up as another
    // number.
    logger.LogEvent("c", "big", std::int64_t{4'000'000'000});
    logger.LogEvent("d", "ratio", 0.25);
    logger.LogEvent("e", "name", "text");
    logger.LogEvent("f", {{"amount", Boxed<float>(5.0f)}, {"source", Boxed<std::string>("")}});
    auto values = std::make_shared<Platform::Reactive::ReactiveProperty<std::int32_t>>(1);
    // The current value is delivered during the subscription, so one line is written even though
    // the subscription ends right after.
    auto subscription = logger.LogChangeEvents("g", "level", values);
    subscription->Dispose();
    // Leaves no line: the expected list goes from the "g" event straight to the ad revenue.
    logger.SetEnabled("player");
    const AnalyticsParameters extra{{"ad_placement", Boxed<std::string>("IncomeBuff")}};
    logger.LogAdRevenuePaid("Net", "unit", "USD", 0.0123, nullptr);
    logger.LogAdRevenuePaid("Net", "unit", "USD", 0.5, &extra);
    logger.LogRateAppEvent(false);
    // Compares the whole list, so an extra, missing or reordered line fails. In dictionaries each
    // entry is followed by a comma and a space, the last one too, hence the ", ]" at the end.
    // Without extra parameters the additionalParameters part is left out entirely.
    EXPECT_EQ(log->Messages(Platform::Engine::LogLevel::Info),
              (std::vector<std::string>{
                  "LogAnalyticsEvent: a",
                  "LogAnalyticsEvent: b, count: 3",
                  "LogAnalyticsEvent: c, big: 4000000000",
                  "LogAnalyticsEvent: d, ratio: 0.25",
                  "LogAnalyticsEvent: e, name: text",
                  "LogAnalyticsEvent: f, attributes:[amount: 5, source: , ]",
                  "LogAnalyticsEvent: g, level: 1",
                  "LogAnalyticsEvent: Ad_Revenue_Paid, adNetwork: Net, adUnitId: unit, currency: USD, revenue: 0.0123",
                  "LogAnalyticsEvent: Ad_Revenue_Paid, adNetwork: Net, adUnitId: unit, currency: USD, revenue: 0.5, "
                  "additionalParameters:[ad_placement: IncomeBuff, ]",
                  "LogAnalyticsEvent: Rate_App, isSuccess: False",
              }));
}

// --- Buffering back-end ---

TEST(FlushAnalyticsService, BuffersEveryEventAndReplaysThemInOrderAsDictionaryEvents) {
    FlushAnalyticsService buffer;
    buffer.LogEvent("a");
    buffer.LogEvent("b", "n", std::int32_t{1});
    buffer.LogEvent("c", "n", 2.5);
    buffer.LogEvent("d", "n", "text");
    AnalyticsParameters reused{{"k", Boxed<std::string>("first")}};
    buffer.LogEvent("e", reused);
    // A caller may reuse its dictionary once the call returns: the buffer
    // keeps what the event carried.
    reused[0].second = Boxed<std::string>("second");
    auto values = std::make_shared<Platform::Reactive::ReactiveProperty<std::int32_t>>(7);
    // The property hands over 7 at once, and that is buffered as an ordinary event. Ending the
    // subscription before the flush does not take it back.
    auto subscription = buffer.LogChangeEvents("f", "level", values);
    subscription->Dispose();

    RecordingAnalyticsService target;
    buffer.Flush(target);
    // The braces show that replay goes through the dictionary overload, even for "a", which had no
    // parameter. 2.500000 has six decimals because the recorder prints boxed doubles that way;
    // through the typed overload it would read 2.5.
    EXPECT_EQ(target.events, (std::vector<std::string>{"a {}", "b {n=(int)1}", "c {n=(double)2.500000}", "d {n=text}",
                                                       "e {k=first}", "f {level=(int)7}"}));
    // A replay that ran to the end empties the buffer, so a second flush would not send the events
    // again.
    EXPECT_TRUE(buffer.OutstandingEvents().empty());
}

// Throws for one chosen event name and ignores everything else. Each LogEvent overload goes
// through Check, so the failure does not depend on which overload the buffer uses for its replay.
class ThrowingAt final : public IAnalyticsService {
public:
    explicit ThrowingAt(std::string name) : name(std::move(name)) {}
    void LogEvent(std::string_view event) override { Check(event); }
    void LogEvent(std::string_view event, std::string_view, std::int32_t) override { Check(event); }
    void LogEvent(std::string_view event, std::string_view, std::int64_t) override { Check(event); }
    void LogEvent(std::string_view event, std::string_view, double) override { Check(event); }
    void LogEvent(std::string_view event, std::string_view, std::string_view) override { Check(event); }
    void LogEvent(std::string_view event, const AnalyticsParameters&) override { Check(event); }
    Platform::Reactive::DisposablePtr LogChangeEvents(std::string_view, std::string_view,
                                                      Platform::Reactive::ObservablePtr<std::int32_t>) override {
        return nullptr;
    }
    void SetEnabled(std::string_view) override {}
    void LogAdRevenuePaid(std::string_view, std::string_view, std::string_view, double,
                          const AnalyticsParameters*) override {}
    void LogRateAppEvent(bool) override {}

private:
    void Check(std::string_view event) {
        if (event == name) throw std::runtime_error("back-end down");
    }
    std::string name;
};

TEST(FlushAnalyticsService, AFailedReplayKeepsTheWholeBufferAndTheOthersRefuseTheirCalls) {
    FlushAnalyticsService buffer;
    buffer.LogEvent("a");
    buffer.LogEvent("b");
    ThrowingAt failing("b");
    // "a" is accepted before "b" throws, and the exception reaches the caller of Flush.
    EXPECT_THROW(buffer.Flush(failing), std::runtime_error);
    // Both events stay, including "a", which was already handed over. The buffer is cleared as a
    // whole or not at all, so flushing again would deliver "a" a second time.
    EXPECT_EQ(buffer.OutstandingEvents().size(), 2u);

    // Written out instead of EXPECT_THROW because the message is checked too. The ADD_FAILURE line
    // is reached only if the call returns normally; an exception of another type escapes the catch
    // and fails the test.
    try {
        buffer.LogAdRevenuePaid("n", "u", "USD", 1, nullptr);
        ADD_FAILURE();
    } catch (const Platform::Runtime::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "This method should not be called on FlushAnalyticsService");
    }
    EXPECT_THROW(buffer.LogRateAppEvent(true), Platform::Runtime::NotImplementedException);
    EXPECT_THROW(buffer.SetEnabled("id"), Platform::Runtime::NotImplementedException);
}

}  // namespace
}  // namespace Halvex::Analytics

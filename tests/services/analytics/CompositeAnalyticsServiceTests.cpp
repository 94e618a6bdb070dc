/*
 * Checks the composite, which vets event and parameter names and then passes each call on to its
 * back-ends. Two recording back-ends sit behind it and write every call down as a line of text.
 * Comparing both lists with one expected list shows that valid calls arrive unchanged and in
 * order, and that refused calls leave nothing. Ad revenue, rating and enabling are forwarded
 * without a name check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/Exceptions.h"
#include "services/analytics/CompositeAnalyticsService.h"
#include "tests/services/analytics/RecordingAnalyticsService.h"

namespace Halvex::Analytics {
namespace {

using Testing::RecordingAnalyticsService;

// The composite is declared last because its initializer reads first and second, and members are
// built in the order of their declaration. The shared pointers let a test look into the recorders
// after the composite has called them.
struct CompositeFixture {
    std::shared_ptr<RecordingAnalyticsService> first = std::make_shared<RecordingAnalyticsService>();
    std::shared_ptr<RecordingAnalyticsService> second = std::make_shared<RecordingAnalyticsService>();
    CompositeAnalyticsService composite{{first, second}};
};

// Catches only ArgumentException and types derived from it; anything else passes through and fails
// the test. A call that does not throw gives a text that cannot match the expected message.
std::string MessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Platform::Runtime::ArgumentException& error) {
        return error.what();
    }
    return "";
}

TEST(CompositeAnalyticsService, RefusesEveryIllegalCharacterBeforeAnyBackEnd) {
    // One name for each illegal character: space, dollar sign, slash, opening and closing square
    // bracket, and hyphen.
    for (std::string name : {"level up", "level$up", "level/up", "level[up", "level]up", "level-up"}) {
        // Built anew for each name, so an event let through for one name cannot blur the result
        // for the next.
        CompositeFixture f;
        EXPECT_EQ(MessageOf([&] { f.composite.LogEvent(name); }),
                  "Event name or parameter '" + name +
                      "' contains illegal characters. Event names must not contain spaces, dollar signs, slashes, "
                      "square brackets, or hyphens.");
        // Here the event name is legal and the parameter name is not, so the check has to cover
        // both.
        EXPECT_THROW(f.composite.LogEvent("ok", name, "value with spaces"), Platform::Runtime::ArgumentException);
        // The bad name is the second entry, so looking at the first key alone would not find it.
        EXPECT_THROW(f.composite.LogEvent("ok", {{"fine", nullptr}, {name, nullptr}}),
                     Platform::Runtime::ArgumentException);
        EXPECT_TRUE(f.first->events.empty()) << name;
    }
}

TEST(CompositeAnalyticsService, ForwardsValidEventsUnchangedToEveryBackEndInOrder) {
    CompositeFixture f;
    f.composite.LogEvent("level_up");
    // Values are not names: they may hold anything.
    f.composite.LogEvent("open_s_Shop", "popup_name", "s Shop-1 $");
    AnalyticsParameters parameters{{"page_name", std::make_shared<Platform::Runtime::Box<std::string>>("s_A")}};
    f.composite.LogEvent("open_s_A", parameters);
    const std::vector<std::string> expected{"level_up", "open_s_Shop popup_name=s Shop-1 $",
                                            "open_s_A {page_name=s_A}"};
    EXPECT_EQ(f.first->events, expected);
    EXPECT_EQ(f.second->events, expected);
    // The dictionary is passed on by reference. The recorder keeps only its address, which can be
    // compared here because parameters is still alive.
    EXPECT_EQ(f.second->lastParameters, &parameters);  // the same object, not a copy
}

TEST(CompositeAnalyticsService, TypedAndChangeEventsAreCheckedAndTheOtherCallsForwardedUnchecked) {
    CompositeFixture f;
    f.composite.LogEvent("a", "n", std::int32_t{1});
    f.composite.LogEvent("a", "n", std::int64_t{2});
    f.composite.LogEvent("a", "n", 0.5);
    EXPECT_THROW(f.composite.LogEvent("a-b", "n", 1.0), Platform::Runtime::ArgumentException);
    EXPECT_THROW(f.composite.LogEvent("a", "n m", std::int32_t{1}), Platform::Runtime::ArgumentException);
    // Change events are checked when the subscription is requested. A refused one reports nothing,
    // not even the current value 0, as the expected list below shows.
    EXPECT_THROW(f.composite.LogChangeEvents("a", "$n", std::make_shared<Platform::Reactive::ReactiveProperty<int>>(0)),
                 Platform::Runtime::ArgumentException);

    auto level = std::make_shared<Platform::Reactive::ReactiveProperty<int>>(3);
    // Each back-end gets its own subscription, so each reports the current value 3 at once and
    // then 4. The returned object stands for both, and 5 reaches neither.
    Platform::Reactive::DisposablePtr both = f.composite.LogChangeEvents("level", "value", level);
    level->SetValue(4);
    both->Dispose();  // ends every back-end's reporting
    level->SetValue(5);

    // This id and the ad names, unit and key below hold characters that would be refused in an
    // event name. They pass because these calls are not checked.
    f.composite.SetEnabled("id with spaces");
    // The recorder writes a null value as a question mark, which gives {bad key=?} below.
    const AnalyticsParameters extra{{"bad key", nullptr}};
    f.composite.LogAdRevenuePaid("Net-1", "unit/2", "USD", 0.5, &extra);
    f.composite.LogRateAppEvent(true);
    const std::vector<std::string> expected{"a n=(int)1",
                                            "a n=(long)2",
                                            "a n=(double)0.5",
                                            "level value=(int)3",
                                            "level value=(int)4",
                                            "enabled id with spaces",
                                            "revenue Net-1 unit/2 USD 0.5 {bad key=?}",
                                            "rate True"};
    EXPECT_EQ(f.first->events, expected);
    EXPECT_EQ(f.second->events, expected);
}

TEST(CompositeAnalyticsService, RefusesANullBackEnd) {
    // Refused while the composite is being built, so a null back-end cannot stay hidden until the
    // first event.
    EXPECT_THROW(CompositeAnalyticsService({nullptr}), Platform::Runtime::ArgumentNullException);
}

}  // namespace
}  // namespace Halvex::Analytics

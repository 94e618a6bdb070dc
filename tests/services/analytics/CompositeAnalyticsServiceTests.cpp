#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Exceptions.h"
#include "services/analytics/CompositeAnalyticsService.h"
#include "tests/services/analytics/RecordingAnalyticsService.h"

namespace Halvex::Analytics {
namespace {

using Testing::RecordingAnalyticsService;

struct CompositeFixture {
    std::shared_ptr<RecordingAnalyticsService> first = std::make_shared<RecordingAnalyticsService>();
    std::shared_ptr<RecordingAnalyticsService> second = std::make_shared<RecordingAnalyticsService>();
    CompositeAnalyticsService composite{{first, second}};
};

std::string MessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Platform::Runtime::ArgumentException& error) {
        return error.what();
    }
    return "";
}

TEST(CompositeAnalyticsService, RefusesEveryIllegalCharacterBeforeAnyBackEnd) {
    for (std::string name : {"level up", "level$up", "level/up", "level[up", "level]up", "level-up"}) {
        CompositeFixture f;
        EXPECT_EQ(MessageOf([&] { f.composite.LogEvent(name); }),
                  "Event name or parameter '" + name +
                      "' contains illegal characters. Event names must not contain spaces, dollar signs, slashes, "
                      "square brackets, or hyphens.");
        EXPECT_THROW(f.composite.LogEvent("ok", name, "value with spaces"), Platform::Runtime::ArgumentException);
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
    EXPECT_EQ(f.second->lastParameters, &parameters);  // the same object, not a copy
}

TEST(CompositeAnalyticsService, RefusesANullBackEnd) {
    EXPECT_THROW(CompositeAnalyticsService({nullptr}), Platform::Runtime::ArgumentNullException);
}

}  // namespace
}  // namespace Halvex::Analytics

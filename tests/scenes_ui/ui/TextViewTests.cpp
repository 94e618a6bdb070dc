/*
 * Pins down how a text view turns arguments and a format into label text, how the time view counts
 * down on top of that, and how numbers are shortened. Single values go in by index, are kept in
 * the view and rendered through its format; the argument count decides which indexes are accepted.
 * The countdown tests advance the engine in small frames and read the text at chosen moments of
 * real time. The duration and number tests call static helpers and need no engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ui/Label.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TimeSpan.h"
#include "scenes_ui/ui/NumericAbbreviationHelpers.h"
#include "scenes_ui/ui/TextView.h"
#include "scenes_ui/ui/TimeSpanView.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace {

using Halvex::UI::FloatExtensionMethods;
using Halvex::UI::IntExtensionMethods;
using Halvex::UI::NumericAbbreviationHelpers;
using Halvex::UI::TextView;
using Halvex::UI::TimeSpanView;
using Platform::Runtime::TimeSpan;

// A view on an object with its label, wired as a scene builder would.
template <class View>
struct ViewFixture : Platform::Engine::Testing::EngineFixture {
    Platform::Engine::GameObject& object = engine.CreateGameObject("Label");
    Platform::Engine::Label& label = object.AddComponent<Platform::Engine::Label>();
    View& view = [this]() -> View& {
        auto& added = object.AddComponent<View>();
        added.text = label;
        return added;
    }();

    void Configure(const std::string& format) {
        view.format = format;
        // OnValidate recounts the placeholders into formatArgumentCount; without it the accepted
        // indexes would still be those of the old format.
        view.OnValidate();
    }
};

struct LabelCase {
    const char* name;
    const char* format;
    std::function<void(TextView&)> calls;
    const char* shown;    // after the calls; null when they fail
    // Read only when shown is null; a value other than "range" expects a FormatException.
    const char* failure;  // "range" or "format"
};

TEST(TextView, LabelTable) {
    // A bad index for a stored argument fails as range; a placeholder with no argument behind it
    // fails as format. An empty format has one slot, so index 0 works and 1 is out of range. In
    // "{0} {2}" the two placeholders give the slots 0 and 1, which leaves {2} without an argument.
    const std::vector<LabelCase> cases = {
        {"no format shows argument 0", "", [](TextView& v) { v.Set("abc"); }, "abc", nullptr},
        {"no format has one slot", "", [](TextView& v) { v.Set("x", 1); }, nullptr, "range"},
        {"negative index", "{0}/{1}", [](TextView& v) { v.Set("x", -1); }, nullptr, "range"},
        {"first argument alone", "{0}/{1}", [](TextView& v) { v.Set("3"); }, "3/", nullptr},
        {"both arguments", "{0}/{1}",
         [](TextView& v) {
             v.Set("3");
             v.Set("10", 1);
         },
         "3/10", nullptr},
        {"array set keeps the stored arguments", "{0}-{1}",
         [](TextView& v) {
             // The array is rendered without being stored: a-b shows once, then setting index 0
             // brings back the p kept at index 1, giving z-p.
             v.Set("p", 1);
             v.Set({"a", "b"});
             EXPECT_EQ(v.GetText(), "a-b");
             v.Set("z", 0);
         },
         "z-p", nullptr},
        {"set format drops earlier arguments", "{0}/{1}",
         [](TextView& v) {
             v.Set("9", 1);
             v.SetFormatString("{0} left", 1);
             v.Set("5");
         },
         "5 left", nullptr},
        {"clear then set", "{0}/{1}",
         [](TextView& v) {
             v.Set("1");
             // Clear drops the format along with the arguments; with {0}/{1} still in force the
             // next text would be 7/.
             v.Clear();
             v.Set("7");
         },
         "7", nullptr},
        {"format part counts once", "{0:0.#}", [](TextView& v) { v.Set("2.5"); }, "2.5", nullptr},
        {"placeholder beyond the arguments", "{0} {2}", [](TextView& v) { v.Set("a"); }, nullptr, "format"},
        {"no argument after a zero count", "{0}",
         [](TextView& v) {
             // Zero slots under a non-empty format leave no valid index, not even 0, unlike the
             // single slot of an empty format.
             v.SetFormatString("{0}", 0);
             v.Set("a");
         },
         nullptr, "range"},
        {"array render past its arguments", "{1}", [](TextView& v) { v.Set({"a"}); }, nullptr, "format"},
        {"no format and no arguments", "", [](TextView& v) { v.Set(std::vector<std::string>{}); }, nullptr, "range"},
        {"numbers in their own text form", "{0} of {1}",
         [](TextView& v) {
             v.Set(3, 0);
             v.Set(2.5f, 1);
         },
         "3 of 2.5", nullptr},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.name);
        ViewFixture<TextView> f;
        f.Configure(c.format);
        if (c.shown != nullptr) {
            c.calls(f.view);
            EXPECT_EQ(f.view.GetText(), c.shown);
        } else if (std::string(c.failure) == "range") {
            EXPECT_THROW(c.calls(f.view), Platform::Runtime::IndexOutOfRangeException);
        } else {
            EXPECT_THROW(c.calls(f.view), Platform::Runtime::FormatException);
        }
    }
}

TEST(TextView, FormatArgumentCountFollowsThePlaceholderPattern) {
    ViewFixture<TextView> f;
    // Placeholders count by occurrence, not by distinct index, so {0} twice gives 2. A format part
    // after the colon adds nothing.
    for (auto [format, count] :
         std::vector<std::pair<const char*, int>>{{"{0}/{1}", 2}, {"{0} {0}", 2}, {"{0:0.#}", 1}, {"", 0}}) {
        f.Configure(format);
        EXPECT_EQ(f.view.formatArgumentCount, count) << format;
    }
}

TEST(TextView, FollowsAnObservableUntilTheSubscriptionEnds) {
    ViewFixture<TextView> f;
    f.Configure("{0} gems");
    auto amount = std::make_shared<Platform::Reactive::ReactiveProperty<int>>(4);
    auto subscription = f.view.Set<int>(Platform::Reactive::ObservablePtr<int>(amount), 0);
    // Subscribing shows the current value at once, before any change.
    EXPECT_EQ(f.view.GetText(), "4 gems");
    amount->SetValue(12);
    EXPECT_EQ(f.view.GetText(), "12 gems");
    subscription->Dispose();
    amount->SetValue(13);
    EXPECT_EQ(f.view.GetText(), "12 gems");
}

TEST(TextView, AValueAfterTheViewWasDestroyedIsDropped) {
    ViewFixture<TextView> f;
    f.Configure("{0} gems");
    auto amount = std::make_shared<Platform::Reactive::ReactiveProperty<int>>(4);
    auto subscription = f.view.Set<int>(Platform::Reactive::ObservablePtr<int>(amount), 0);
    // The property and the subscription outlive the view, so both the late value and the Dispose
    // after it must cope with its absence.
    f.engine.DestroyImmediate(f.object);
    amount->SetValue(5);  // the sanitizer build reports a write through the dead view here
    subscription->Dispose();
}

TEST(TextView, ColourTweenReachesItsTargetInGameTime) {
    ViewFixture<TextView> f;
    f.view.SetColor({0, 0, 0, 1});
    auto tween = f.view.DOColor({1, 1, 1, 1}, 0.4f);
    // Two steps of 0.2 s add up to the duration of 0.4 s, so the second lands on the end and the
    // colour can be compared for equality.
    f.engine.Step(0.2f);
    const float halfway = f.view.GetColor().r;
    EXPECT_GT(halfway, 0.5f);  // eases out: past the middle at half time
    EXPECT_LT(halfway, 1.0f);
    f.engine.Step(0.2f);
    EXPECT_EQ(f.view.GetColor(), (Platform::Engine::Color{1, 1, 1, 1}));
    EXPECT_FALSE(tween.IsActive());
}

TEST(TimeSpanView, DurationsShowTheirTwoLargestUnits) {
    // Smaller units are cut off and not rounded: 1d 23h 59m shows as 1d 23h, and 59.9 s as 59s.
    // Below a minute only the seconds remain. The negative span of 1 min 30 s skips its minutes
    // and shows the seconds without a sign.
    const std::vector<std::pair<TimeSpan, const char*>> cases = {
        {TimeSpan(1, 0, 0, 0, 0), "1d 0h"},   {TimeSpan(1, 23, 59, 0, 0), "1d 23h"},
        {TimeSpan(36, 2, 0, 0, 0), "36d 2h"}, {TimeSpan(0, 23, 59, 59, 0), "23h 59m"},
        {TimeSpan(0, 1, 0, 0, 0), "1h 0m"},   {TimeSpan(0, 0, 59, 59, 0), "59m 59s"},
        {TimeSpan(0, 0, 1, 0, 0), "1m 0s"},   {TimeSpan(0, 0, 0, 59, 900), "59s"},
        {TimeSpan(0, 0, 0, 0, 500), "0s"},    {TimeSpan::Zero(), "0s"},
        {TimeSpan(0, 0, -1, -30, 0), "30s"},
    };
    for (const auto& [span, shown] : cases) {
        std::string text;
        TimeSpanView::AppendDuration(text, span);
        EXPECT_EQ(text, shown) << span.Ticks();
    }
}

// Starts with the format configured and the tick-down on. RunUntil accepts a clock up to a
// millionth of a second short of the mark, since sums of 0.1f frames may fall just below it and
// would otherwise cost one frame too many.
struct TickDownFixture : ViewFixture<TimeSpanView> {
    TickDownFixture() {
        Configure("{0} left");
        view.autoTickDown = true;
    }
    // Steps 0.1 s frames until the real clock reaches `seconds`.
    void RunUntil(double seconds) {
        while (engine.Time().RealTimeSinceStartAsDouble() < seconds - 1e-6) engine.Step(0.1f);
    }
};

TEST(TimeSpanView, TicksDownOnWholeSecondsOfTheTimeLeftInRealTime) {
    TickDownFixture f;
    f.engine.Time().SetTimeScale(0);  // game time paused: the tick-down keeps its pace
    // The whole seconds of 10.4 s give 10s. The odd 0.4 s is waited out first, and then the text
    // drops once a second, at 1.4 s, 2.4 s and so on.
    f.view.SetTimespan(TimeSpan::FromMilliseconds(10'400), std::vector<std::string>{});
    EXPECT_EQ(f.view.GetText(), "10s left");
    f.RunUntil(0.3);
    EXPECT_EQ(f.view.GetText(), "10s left");
    f.RunUntil(0.4);
    EXPECT_EQ(f.view.GetText(), "9s left");
    for (int second = 1; second <= 8; ++second) {
        // One frame before each mark the old number must still show: for second = 3 that is 7s at
        // 3.3 s, then 6s at 3.4 s.
        f.RunUntil(0.4 + second - 0.1);
        EXPECT_EQ(f.view.GetText(), std::to_string(10 - second) + "s left");
        f.RunUntil(0.4 + second);
        EXPECT_EQ(f.view.GetText(), std::to_string(9 - second) + "s left");
    }
    EXPECT_EQ(f.view.GetText(), "1s left");
    f.RunUntil(9.4);
    EXPECT_EQ(f.view.GetText(), "0s left");
    // Reaching 0s does not end the count: it runs one more second, until the full 10.4 s are over.
    EXPECT_TRUE(f.view.IsTickingDown());
    f.RunUntil(10.4);
    EXPECT_EQ(f.view.GetText(), "0s left");
    EXPECT_FALSE(f.view.IsTickingDown());
}

TEST(TimeSpanView, StopCounterKeepsTheLastTextAndANewRequestRestarts) {
    TickDownFixture f;
    f.view.SetTimespan(TimeSpan(0, 0, 0, 5, 0), std::vector<std::string>{});
    f.RunUntil(1.0);
    EXPECT_EQ(f.view.GetText(), "4s left");
    f.view.StopCounter();
    f.RunUntil(3.0);
    EXPECT_EQ(f.view.GetText(), "4s left");
    // StopCounter ends the running count only, so the next request ticks again by itself.
    f.view.SetTimespan(TimeSpan(0, 0, 2, 0, 0), std::vector<std::string>{});
    EXPECT_EQ(f.view.GetText(), "2m 0s left");
    EXPECT_TRUE(f.view.IsTickingDown());
}

TEST(TimeSpanView, OtherArgumentsMakeTheContextsFormatTheViewsFormat) {
    ViewFixture<TimeSpanView> f;
    f.Configure("{0} left");
    const std::vector<std::string> others = {"Gold"};
    // The time is argument 0 and the others follow from index 1, so Gold fills {1}.
    f.view.SetTimespan(TimeSpan(0, 0, 0, 42, 0), "{1} in {0}", TimeSpanView::AutoTickDown::No, others);
    EXPECT_EQ(f.view.GetText(), "Gold in 42s");
    EXPECT_EQ(f.view.format, "{1} in {0}");
    f.view.SetTimespan(TimeSpan(0, 0, 0, 7, 0), std::vector<std::string>{});
    EXPECT_EQ(f.view.GetText(), " in 7s");  // the view's format now, with one argument set
}

TEST(TimeSpanView, AnInactiveViewShowsTheTextAndStartsTickingWhenActivated) {
    TickDownFixture f;
    f.object.SetActive(false);
    f.view.SetTimespan(TimeSpan(0, 0, 0, 3, 0), std::vector<std::string>{});
    EXPECT_EQ(f.view.GetText(), "3s left");
    EXPECT_FALSE(f.view.IsTickingDown());
    // Time spent inactive does not count: activation at 2.0 s starts from the full 3 s, so one
    // second later 2s are left.
    f.RunUntil(2.0);
    f.object.SetActive(true);  // the stored request again, from its start
    EXPECT_TRUE(f.view.IsTickingDown());
    f.RunUntil(3.0);
    EXPECT_EQ(f.view.GetText(), "2s left");
    f.object.SetActive(false);  // deactivation ends the tick-down
    EXPECT_FALSE(f.view.IsTickingDown());
}

TEST(NumberFormats, AbbreviationTable) {
    // Values from 10000 up are divided by 1000 and rounded to one decimal, and a zero decimal is
    // dropped: 10049 gives 10k, 10050 gives 10.1k and 10950 gives 11k. Negative numbers stay
    // unshortened, and there is no unit above k. The largest int comes out with seven digits and
    // no decimal.
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "0"},           {9999, "9999"},     {10000, "10k"}, {10049, "10k"},
        {10050, "10.1k"},   {12345, "12.3k"},   {10950, "11k"}, {999999, "1000k"},
        {1000000, "1000k"}, {-50000, "-50000"}, {-1, "-1"},     {2147483647, "2147484k"},
    };
    for (const auto& [amount, shown] : cases) {
        EXPECT_EQ(NumericAbbreviationHelpers::AbbreviateTo10k(amount), shown) << amount;
    }
}

TEST(NumberFormats, CurrencyStringsAreMonospaced) {
    EXPECT_EQ(IntExtensionMethods::ToAbbreviatedCurrencyString(9999, 0.56f), "<mspace=0.56em>9999</mspace>");
    EXPECT_EQ(IntExtensionMethods::ToAbbreviatedCurrencyString(10000, 0.56f), "<mspace=0.56em>10k</mspace>");
    EXPECT_EQ(IntExtensionMethods::ToAbbreviatedCurrencyString(12345, 0.56f), "<mspace=0.56em>12.3k</mspace>");
    EXPECT_EQ(IntExtensionMethods::ToAbbreviatedCurrencyString(5, 1.0f), "<mspace=1em>5</mspace>");
    // The float form rounds down first, also below zero.
    EXPECT_EQ(FloatExtensionMethods::ToAbbreviatedCurrencyString(9999.7f, 0.56f), "<mspace=0.56em>9999</mspace>");
    // Rounding to the nearest here would reach 10000 and show 10k.
    EXPECT_EQ(FloatExtensionMethods::ToAbbreviatedCurrencyString(9999.99f, 0.56f), "<mspace=0.56em>9999</mspace>");
    EXPECT_EQ(FloatExtensionMethods::ToAbbreviatedCurrencyString(-0.5f, 0.56f), "<mspace=0.56em>-1</mspace>");
    // Floats beyond the int range are held at the largest int, and NaN counts as 0.
    EXPECT_EQ(FloatExtensionMethods::ToAbbreviatedCurrencyString(1e12f, 0.56f), "<mspace=0.56em>2147484k</mspace>");
    EXPECT_EQ(FloatExtensionMethods::ToAbbreviatedCurrencyString(std::nanf(""), 0.56f), "<mspace=0.56em>0</mspace>");
}

}  // namespace

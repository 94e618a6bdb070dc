/*
 * Pins down the edge behaviour of small helpers for arrays, sequences, hashing, time spans and
 * serializable arrays: where they clamp, what they refuse and with which exception. The tests call
 * the helpers directly with short literal inputs and do not depend on one another. The last one
 * goes further and loads JSON through an asset database, to show how serializable arrays are
 * written in data files and how a bad element is reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/extensions/ArrayExtensions.h"
#include "core/extensions/EnumerableExtensions.h"
#include "core/extensions/SerializableArray.h"
#include "core/extensions/TimeSpanExtensions.h"
#include "core/extensions/UIntExtensions.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadException.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TimeSpan.h"

namespace {

using namespace Halvex;
using namespace Halvex::Extensions;
using Platform::Runtime::TimeSpan;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

const std::vector<std::string> abc{"a", "b", "c"};

TEST(ArrayExtensionsTest, GetClampedClampsBothWaysAndRefusesAnEmptyArray) {
    // The valid indexes are 0 to 2, so 7 is pulled down to 2 and -1 up to 0.
    EXPECT_EQ(ArrayExtensions::GetClamped(abc, 7), "c");
    EXPECT_EQ(ArrayExtensions::GetClamped(abc, -1), "a");
    EXPECT_EQ(ArrayExtensions::GetClamped(abc, 1), "b");
    // An empty array has no index to clamp to, so even 0 is refused.
    EXPECT_THROW(ArrayExtensions::GetClamped(std::vector<int>{}, 0), Platform::Runtime::IndexOutOfRangeException);
}

TEST(ArrayExtensionsTest, GetRangeClamped) {
    const std::vector<std::string> abcd{"a", "b", "c", "d"};
    // The second number acts as the last index to take, inclusive: 10 is cut to 3, which gives the
    // items 1 to 3.
    EXPECT_THAT(ArrayExtensions::GetRangeClamped(abcd, 1, 10), ElementsAre("b", "c", "d"));
    // A last index below the start still gives one item, the one at the start.
    EXPECT_THAT(ArrayExtensions::GetRangeClamped(abcd, 2, 0), ElementsAre("c"));
    EXPECT_THAT(ArrayExtensions::GetRangeClamped(abcd, 0, 3), ElementsAre("a", "b", "c", "d"));
    const std::vector<std::string> ab{"a", "b"};
    EXPECT_TRUE(ArrayExtensions::GetRangeClamped(ab, 2, 5).empty());  // a start exactly at the end
    try {
        ArrayExtensions::GetRangeClamped(ab, -1, 1);
        // Without this line, a call that returned normally would skip the catch block and the test
        // would pass.
        FAIL() << "a negative start was accepted";
    } catch (const Platform::Runtime::ArgumentOutOfRangeException& error) {
        EXPECT_THAT(error.what(), HasSubstr("Index is out of range!"));
        EXPECT_THAT(error.what(), HasSubstr("array"));
    }
    EXPECT_THROW(ArrayExtensions::GetRangeClamped(ab, 5, 0), Platform::Runtime::ArgumentOutOfRangeException);
    // Both starts lie past the end, yet the exception type differs with the second number. A
    // caller catching only one of the two would miss the other.
    EXPECT_THROW(ArrayExtensions::GetRangeClamped(ab, 4, 6), Platform::Runtime::OverflowException);
}

TEST(EnumerableExtensionsTest, TryForEachWalksInOrderAndAcceptsAnAbsentSequence) {
    std::list<int> numbers{3, 1, 2};
    std::vector<int> seen;
    EnumerableExtensions::TryForEach(numbers, [&](int n) { seen.push_back(n); });
    EXPECT_THAT(seen, ElementsAre(3, 1, 2));

    // The null has to be a typed pointer, because a template cannot deduce the sequence type from
    // a bare nullptr.
    const std::vector<int>* absent = nullptr;
    EnumerableExtensions::TryForEach(absent, [&](int n) { seen.push_back(n); });
    // Still the three items of the first walk: the callback was not called for the absent
    // sequence.
    EXPECT_EQ(seen.size(), 3u);

    seen.clear();
    EXPECT_THROW(EnumerableExtensions::TryForEach(numbers,
                                                  [&](int n) {
                                                      seen.push_back(n);
                                                      if (n == 1) throw std::runtime_error("stop");
                                                  }),
                 std::runtime_error);
    // The callback's exception ends the walk and reaches the caller. 3 and 1 were seen, and 2 was
    // never visited.
    EXPECT_THAT(seen, ElementsAre(3, 1));
}

TEST(EnumerableExtensionsTest, FirstIndexMatchStopsAtTheFirstMatch) {
    const std::vector<std::string> xyy{"x", "y", "y"};
    int asked = 0;
    EXPECT_EQ(EnumerableExtensions::FirstIndexMatch(xyy,
                                                    [&](const std::string& s) {
                                                        ++asked;
                                                        return s == "y";
                                                    }),
              std::optional<int>(1));
    // The predicate saw "x" and the first "y" and was not asked about the third item.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(EnumerableExtensions::FirstIndexMatch(std::vector<int>{}, [](int) { return true; }), std::nullopt);
    const std::vector<int>* absent = nullptr;
    // Unlike TryForEach, this search treats an absent sequence as an error, while an empty one
    // simply has no match.
    EXPECT_THROW(EnumerableExtensions::FirstIndexMatch(absent, [](int) { return true; }),
                 Platform::Runtime::NullReferenceException);
}

TEST(UIntExtensionsTest, GetDistributedHashKnownValues) {
    // Evaluated at compile time, so the function must remain constexpr or this file stops
    // building.
    static_assert(UIntExtensions::GetDistributedHash(0) == 0);
    // Fixed results: a change to the hash arithmetic that alters either value fails here.
    EXPECT_EQ(UIntExtensions::GetDistributedHash(1), 0x31251BA7u);
    EXPECT_EQ(UIntExtensions::GetDistributedHash(2), 0x66A79298u);
}

TEST(TimeSpanExtensionsTest, FormatShowsTheTwoLargestUnitsTruncatedAndUnsigned) {
    // Fractions are cut and not rounded: 5 minutes and 6.9 seconds read "5m 6s". A zero second
    // unit is still shown, as in "1d 0h". Negative spans fall through to the seconds part without
    // its sign, so -5 seconds gives "5s" while -2 minutes, whose seconds part is zero, gives "0s".
    const struct {
        TimeSpan span;
        const char* text;
    } cases[] = {
        {TimeSpan(2, 5, 30, 0), "2d 5h"},
        {TimeSpan(1, 0, 0, 0), "1d 0h"},
        {TimeSpan(3, 4, 59), "3h 4m"},
        {TimeSpan::FromSeconds(5 * 60 + 6.9), "5m 6s"},
        {TimeSpan::FromSeconds(59 * 60 + 59.9), "59m 59s"},
        {TimeSpan::FromSeconds(7), "7s"},
        {TimeSpan::Zero(), "0s"},
        {TimeSpan::FromSeconds(-5), "5s"},
        {TimeSpan::FromMinutes(-2), "0s"},
    };
    for (const auto& entry : cases) {
        // The span is added to the failure message, so a failing row of the table can be
        // identified.
        EXPECT_EQ(TimeSpanExtensions::Format(entry.span), entry.text) << entry.span.ToString();
    }
}

TEST(SerializableArrayTest, GetAtOrLastClampsUpwardsOnly) {
    const SerializableArrayFloat array({1.5f, 2.5f});
    EXPECT_EQ(array.GetAtOrLast(5), 2.5f);
    EXPECT_EQ(array.GetAtOrLast(2), 2.5f);
    EXPECT_EQ(array.GetAtOrLast(0), 1.5f);
    // A negative index throws here, whereas ArrayExtensions::GetClamped would return the first
    // item.
    EXPECT_THROW(array.GetAtOrLast(-1), Platform::Runtime::IndexOutOfRangeException);
    EXPECT_THROW(SerializableArrayFloat().GetAtOrLast(0), Platform::Runtime::IndexOutOfRangeException);
}

// An asset that carries both forms, as editor data would.
class CurveSettings final : public Platform::Assets::Asset {
public:
    void Read(Platform::Assets::FieldReader& reader) override {
        // These names have to match the field names in the JSON; the C++ member names play no part
        // in the lookup.
        reader.Read("speeds", speeds);
        reader.Read("points", points);
    }
    SerializableArrayFloat speeds;
    SerializableArrayVector2 points;
};

TEST(SerializableArrayTest, DataFilesAuthorTheConcreteFormsAsRecords) {
    Platform::Assets::AssetDatabase database;
    // The kind is registered before loading, since the "kind" field in the data selects the class
    // to create by this name.
    database.Kinds().Register<CurveSettings>("CurveSettings");
    database.LoadFromString("Curve.json", R"({"kind": "CurveSettings", "speeds": {"Values": [1, 2.5]},
                                              "points": {"Values": [{"x": 1, "y": 2}, {"x": 3, "y": 4}]}})");
    // The asset is found under the file name without its extension.
    auto settings = database.Get<CurveSettings>("Curve");
    // Each array is written as a record with a "Values" list inside, not as a bare JSON list.
    EXPECT_THAT(settings->speeds.Values(), ElementsAre(1.0f, 2.5f));
    EXPECT_THAT(settings->points.Values(),
                ElementsAre(Platform::Engine::Vector2{1, 2}, Platform::Engine::Vector2{3, 4}));

    // A separate database keeps the failing load away from the one checked above.
    Platform::Assets::AssetDatabase broken;
    broken.Kinds().Register<CurveSettings>("CurveSettings");
    try {
        broken.LoadFromString("Curve.json", R"({"kind": "CurveSettings", "points": {"Values": [{"x": 1}]}})");
        FAIL() << "a vector without y was accepted";
    } catch (const Platform::Assets::AssetLoadException& error) {
        // The error gives the path down to the element, so the author of a data file can tell
        // which entry is incomplete.
        EXPECT_THAT(error.what(), HasSubstr("points.Values[0]"));
    }
}

}  // namespace

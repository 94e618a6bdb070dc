/*
 * Checks type names, exception texts and time spans, which the other runtime code uses for
 * messages and keys. Type names are derived from the template argument at hand and compared with
 * the spelling in the source. Exception tests wrap errors in exception_ptr and read back either
 * the whole chain or just the outer message. The span tests cover the constant text form and the
 * parts of a span.
 */
#include "platform/runtime/TypeName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Halvex::Cragwight::Mine {
// The types sit in nested namespaces, and one is a template, so that the full and short names
// differ in a visible way.
struct RockConfig {};
template <class T>
struct Holder {};
}  // namespace Halvex::Cragwight::Mine

namespace {

using namespace Platform::Runtime;

TEST(TypeName, FullAndShortNamesKeepNamespacesAndTemplateArguments) {
    using Halvex::Cragwight::Mine::Holder;
    using Halvex::Cragwight::Mine::RockConfig;
    EXPECT_EQ(FullName<RockConfig>(), "Halvex::Cragwight::Mine::RockConfig");
    EXPECT_EQ(ShortName<RockConfig>(), "RockConfig");
    EXPECT_EQ(FullName<Holder<RockConfig>>(), "Halvex::Cragwight::Mine::Holder<Halvex::Cragwight::Mine::RockConfig>");
    // The short form drops the namespaces of the outer type alone; the template argument keeps its
    // full name. Cutting at the last "::" of the whole text would leave "RockConfig>".
    EXPECT_EQ(ShortName<Holder<RockConfig>>(), "Holder<Halvex::Cragwight::Mine::RockConfig>");
    // The library's real type is a longer template, often in an inline namespace, so this name has
    // to be brought to its usual short spelling.
    EXPECT_EQ(FullName<std::string>(), "std::string");
    EXPECT_EQ(FullName<int>(), "int");
}

TEST(TypeName, TypeIdComparesByTypeAndPrints) {
    EXPECT_EQ(TypeId::Of<int>(), TypeId::Of<int>());
    EXPECT_NE(TypeId::Of<int>(), TypeId::Of<float>());
    // Equal ids must hash alike, or lookups in an unordered map keyed by type would miss.
    EXPECT_EQ(std::hash<TypeId>{}(TypeId::Of<int>()), std::hash<TypeId>{}(TypeId::Of<int>()));
    EXPECT_EQ(TypeId::Of<Halvex::Cragwight::Mine::RockConfig>().FullName(), "Halvex::Cragwight::Mine::RockConfig");
    EXPECT_EQ(TypeId::Of<Halvex::Cragwight::Mine::RockConfig>().Name(), "RockConfig");
}

}  // namespace

#include "platform/runtime/Exceptions.h"

namespace {

TEST(Exceptions, DescribeFollowsInnerErrors) {
    using namespace Platform::Runtime;
    std::exception_ptr inner = std::make_exception_ptr(InvalidOperationException("boom"));
    std::exception_ptr outer = std::make_exception_ptr(Exception("Error disposing X", inner));
    // The description walks from the outer error to the inner one, giving the type and message of
    // each and putting the arrow on a new line.
    EXPECT_EQ(
        DescribeException(outer),
        "Platform::Runtime::Exception: Error disposing X\n ---> Platform::Runtime::InvalidOperationException: boom");
    // Handlers that catch the base type must also receive the derived one, here and for the file
    // error below.
    EXPECT_THROW(throw ArgumentNullException("x"), ArgumentException);
    EXPECT_THROW(throw FileNotFoundException("x"), IOException);
}

}  // namespace

#include "platform/runtime/TimeSpan.h"

namespace {

TEST(TimeSpan, ComponentsAndConstantText) {
    using Platform::Runtime::TimeSpan;
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // Days appear only when there are some, and the fraction only when it is not zero, then with
    // seven digits. A negative span has one sign in front: 61 seconds below zero read -00:01:01.
    const Case cases[] = {
        {TimeSpan::FromSeconds(5), "00:00:05"},    {TimeSpan::FromSeconds(10), "00:00:10"},
        {TimeSpan(1, 2, 3, 4), "1.02:03:04"},      {TimeSpan::FromMilliseconds(1500), "00:00:01.5000000"},
        {-TimeSpan::FromSeconds(61), "-00:01:01"}, {TimeSpan::Zero(), "00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.span.ToString(), c.text);
    TimeSpan t(1, 2, 3, 4, 5);
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 2);
    EXPECT_EQ(t.Minutes(), 3);
    EXPECT_EQ(t.Seconds(), 4);
    EXPECT_EQ(t.Milliseconds(), 5);
    // Negating the span negates its parts too, so the hours are -2 and not 22 of an earlier day.
    EXPECT_EQ((-t).Hours(), -2);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(2.5).TotalSeconds(), 2.5);
}

}  // namespace

namespace {

TEST(Exceptions, MessageOfTheErrorItself) {
    using namespace Platform::Runtime;
    EXPECT_EQ(MessageOf(std::make_exception_ptr(Exception("outer", std::make_exception_ptr(Exception("inner"))))),
              "outer");
    // An int can be thrown but carries no message, so a fixed text stands in for it. A null
    // pointer means no error and gives empty text.
    EXPECT_EQ(MessageOf(std::make_exception_ptr(42)), "Unknown error");
    EXPECT_EQ(MessageOf(nullptr), "");
}

}  // namespace

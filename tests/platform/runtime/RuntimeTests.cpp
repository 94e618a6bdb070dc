#include "platform/runtime/TypeName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Halvex::Cragwight::Mine {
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
    EXPECT_EQ(FullName<Holder<RockConfig>>(),
              "Halvex::Cragwight::Mine::Holder<Halvex::Cragwight::Mine::RockConfig>");
    EXPECT_EQ(ShortName<Holder<RockConfig>>(), "Holder<Halvex::Cragwight::Mine::RockConfig>");
    EXPECT_EQ(FullName<std::string>(), "std::string");
    EXPECT_EQ(FullName<int>(), "int");
}

TEST(TypeName, TypeIdComparesByTypeAndPrints) {
    EXPECT_EQ(TypeId::Of<int>(), TypeId::Of<int>());
    EXPECT_NE(TypeId::Of<int>(), TypeId::Of<float>());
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
    EXPECT_EQ(DescribeException(outer),
              "Platform::Runtime::Exception: Error disposing X\n ---> Platform::Runtime::InvalidOperationException: boom");
    EXPECT_THROW(throw ArgumentNullException("x"), ArgumentException);
    EXPECT_THROW(throw FileNotFoundException("x"), IOException);
}

}  // namespace

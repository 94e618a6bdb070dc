/*
 * Checks the order, the list operations and the failure behaviour of CompositeInitializable.
 * Recorder members append their names to a list owned by the test, so after Initialize that list
 * shows which members ran and in what order. An optional action lets a member throw or alter the
 * composite in mid-pass.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/lifecycle/CompositeInitializable.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Testing {

using ::testing::ElementsAre;

class Recorder : public IInitializable {
public:
    Recorder(std::vector<std::string>& calls, std::string name, std::function<void()> action = {})
        : calls(calls), name(std::move(name)), action(std::move(action)) {}
    void Initialize() override {
        // Notes the name before the action runs, so a member whose action throws still shows up in
        // the list.
        calls.push_back(name);
        if (action) action();
    }

private:
    // A reference, so the list must outlive the recorder; the tests declare it first.
    std::vector<std::string>& calls;
    std::string name;
    std::function<void()> action;
};

TEST(CompositeInitializable, InitializesMembersInListOrderOncePerEntry) {
    std::vector<std::string> calls;
    CompositeInitializable composite;
    auto a = std::make_shared<Recorder>(calls, "a");
    auto b = std::make_shared<Recorder>(calls, "b");
    composite.Add(a);
    composite.Add(b);
    composite.Add(a);
    composite.Initialize();
    EXPECT_THAT(calls, ElementsAre("a", "b", "a"));
    EXPECT_EQ(composite.Count(), 3u);
    EXPECT_FALSE(composite.IsReadOnly());
}

TEST(CompositeInitializable, RemoveTakesTheFirstOccurrenceAndAnAbsentItemChangesNothing) {
    std::vector<std::string> calls;
    CompositeInitializable composite;
    auto a = std::make_shared<Recorder>(calls, "a");
    auto b = std::make_shared<Recorder>(calls, "b");
    auto absent = std::make_shared<Recorder>(calls, "absent");
    composite.Add(a);
    composite.Add(b);
    composite.Add(a);
    EXPECT_FALSE(composite.Remove(absent));
    EXPECT_EQ(composite.Count(), 3u);
    // Turns a, b, a into b, a, so a is still contained.
    EXPECT_TRUE(composite.Remove(a));
    EXPECT_TRUE(composite.Contains(a));
    EXPECT_FALSE(composite.Contains(absent));

    std::vector<CompositeInitializable::Member> copy(4);
    // Two members copied from index 1 fill slots 1 and 2 and leave slot 0 null. Starting at 3
    // leaves one slot for two members, hence the ArgumentException.
    composite.CopyTo(copy, 1);
    EXPECT_EQ(copy[0], nullptr);
    EXPECT_EQ(copy[1], b);
    EXPECT_EQ(copy[2], a);
    EXPECT_THROW(composite.CopyTo(copy, 3), Platform::Runtime::ArgumentException);

    composite.Clear();
    EXPECT_EQ(composite.Count(), 0u);
    EXPECT_EQ(composite.begin(), composite.end());
}

TEST(CompositeInitializable, AMembersErrorEndsThePassAndLaterMembersAreNotInitialized) {
    std::vector<std::string> calls;
    CompositeInitializable composite;
    composite.Add(std::make_shared<Recorder>(calls, "a"));
    composite.Add(std::make_shared<Recorder>(calls, "fails", [] { throw std::runtime_error("boom"); }));
    composite.Add(std::make_shared<Recorder>(calls, "c"));
    EXPECT_THROW(composite.Initialize(), std::runtime_error);
    EXPECT_THAT(calls, ElementsAre("a", "fails"));
}

TEST(CompositeInitializable, ChangingTheMembersDuringThePassFailsWithInvalidOperation) {
    std::vector<std::string> calls;
    CompositeInitializable composite;
    auto late = std::make_shared<Recorder>(calls, "late");
    // The action adds to the composite while Initialize is walking it. The error comes out of
    // Initialize before "next" runs, and "late" is not initialized.
    composite.Add(std::make_shared<Recorder>(calls, "adder", [&] { composite.Add(late); }));
    composite.Add(std::make_shared<Recorder>(calls, "next"));
    EXPECT_THROW(composite.Initialize(), Platform::Runtime::InvalidOperationException);
    EXPECT_THAT(calls, ElementsAre("adder"));
    EXPECT_THROW(composite.Add(nullptr), Platform::Runtime::ArgumentNullException);
}

}  // namespace Halvex::Testing

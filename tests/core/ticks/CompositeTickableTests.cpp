/*
 * Checks a composite that ticks its members in three passes: PreTick for those that have it, then
 * Tick, then PostTick. Members log pass and name into a shared list, and their OnTick action lets
 * a test change the composite in the middle of a tick. Additions made then wait until the tick
 * ends, while a removed member is skipped at once and leaves the set later. Freed slots are
 * reused, so member order is slot order, not order of joining. An exception from a member leaves
 * the composite in its ticking state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ticks/CompositeTickable.h"
#include "core/ticks/IPostTickable.h"
#include "core/ticks/IPreTickable.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Ticks::Testing {

using ::testing::ElementsAre;
using Calls = std::vector<std::string>;

// Records every call as "<pass>:<name>" and runs an optional action after.
class Member : public ITickable {
public:
    Member(Calls& calls, std::string name) : calls(calls), name(std::move(name)) {}
    void Tick(float) override { Record("tick"); }
    std::function<void()> OnTick;
    const std::string& Name() const { return name; }

protected:
    void Record(const char* pass) {
        // Logged before the action runs, so a member that throws or removes itself still shows its
        // tick.
        calls.push_back(std::string(pass) + ":" + name);
        if (std::string(pass) == "tick" && OnTick) OnTick();
    }

private:
    Calls& calls;
    std::string name;
};

class PrePostMember : public Member, public IPreTickable, public IPostTickable {
public:
    using Member::Member;
    void PreTick(float) override { Record("pre"); }
    void PostTick(float) override { Record("post"); }
};

class PostOnlyMember : public Member, public IPostTickable {
public:
    using Member::Member;
    void PostTick(float) override { Record("post"); }
};

class CompositeTickableTest : public ::testing::Test {
protected:
    template <class T = Member>
    std::shared_ptr<T> Make(std::string name) {
        return std::make_shared<T>(calls, std::move(name));
    }
    std::vector<std::string> MemberNames() const {
        std::vector<std::string> names;
        // The cast throws std::bad_cast for a member that is not derived from the test's own
        // Member class.
        for (const auto& member : composite) names.push_back(dynamic_cast<const Member&>(*member).Name());
        return names;
    }

    // Members keep a reference to this list, so it is declared before the composite and outlives
    // it.
    Calls calls;
    CompositeTickable composite;
};

TEST_F(CompositeTickableTest, RunsThePrePassThenTheTickPassThenThePostPassInMemberOrder) {
    auto a = Make<PrePostMember>("a");
    auto b = Make("b");
    auto c = Make<PrePostMember>("c");
    composite.Add(a);
    composite.Add(b);
    composite.Add(c);
    composite.Add(a);  // already a member
    composite.Tick(0.5f);
    // Each pass covers the whole composite before the next begins; b has just a Tick, so it is
    // absent from the other two.
    EXPECT_THAT(calls, ElementsAre("pre:a", "pre:c", "tick:a", "tick:b", "tick:c", "post:a", "post:c"));
    EXPECT_EQ(composite.Count(), 3u);
    EXPECT_FALSE(composite.IsTicking());
}

TEST_F(CompositeTickableTest, AMemberWithPostTickButNoPreTickGetsTickThenPostTick) {
    composite.Add(Make<PostOnlyMember>("p"));
    composite.Tick(0.1f);
    EXPECT_THAT(calls, ElementsAre("tick:p", "post:p"));
}

TEST_F(CompositeTickableTest, ANewMemberTakesTheSlotOfTheMostRecentlyRemovedOne) {
    auto a = Make("a"), b = Make("b"), c = Make("c"), d = Make("d");
    for (auto& m : {a, b, c, d}) composite.Add(m);
    composite.Remove(b);
    composite.Remove(d);
    composite.Add(Make("e"));  // d's slot
    composite.Add(Make("f"));  // b's slot
    composite.Add(Make("g"));  // appended
    // Slots are a0, b1, c2, d3. Removing b and then d frees 1 and 3, e takes 3, f takes 1, and g
    // opens slot 4.
    EXPECT_THAT(MemberNames(), ElementsAre("a", "f", "c", "e", "g"));
    composite.Tick(0);
    EXPECT_THAT(calls, ElementsAre("tick:a", "tick:f", "tick:c", "tick:e", "tick:g"));
}

TEST_F(CompositeTickableTest, AnEmptiedCompositeStartsAgainAtTheFirstSlot) {
    auto a = Make("a"), b = Make("b"), c = Make("c");
    for (auto& m : {a, b, c}) composite.Add(m);
    for (auto& m : {a, b, c}) composite.Remove(m);
    composite.Add(Make("d"));  // not c's slot: the composite was empty
    composite.Add(Make("e"));
    composite.Add(a);
    // Reusing the freed slots, last first, would have given a, e, d; emptying the composite
    // discards them.
    EXPECT_THAT(MemberNames(), ElementsAre("d", "e", "a"));
}

TEST_F(CompositeTickableTest, AMemberRemovingItselfIsTickedSkippedInThePostPassAndGoneAfterwards) {
    auto self = Make<PrePostMember>("self");
    auto other = Make<PrePostMember>("other");
    composite.Add(self);
    composite.Add(other);
    // The capture is by reference; holding self by value inside its own OnTick would make a cycle
    // that keeps it alive.
    self->OnTick = [&] { EXPECT_TRUE(composite.Remove(self)); };
    composite.Tick(0);
    // There is no post:self, and other still gets its three calls, so the removal does not make
    // the composite skip a neighbour.
    EXPECT_THAT(calls, ElementsAre("pre:self", "pre:other", "tick:self", "tick:other", "post:other"));
    EXPECT_FALSE(composite.Contains(self));
    EXPECT_EQ(composite.Count(), 1u);
}

TEST_F(CompositeTickableTest, RemovingALaterMemberDuringTheTickPassKeepsItFromBeingTicked) {
    auto first = Make("first");
    auto later = Make("later");
    composite.Add(first);
    composite.Add(later);
    first->OnTick = [&] { composite.Remove(later); };
    composite.Tick(0);
    EXPECT_THAT(calls, ElementsAre("tick:first"));
    EXPECT_THAT(MemberNames(), ElementsAre("first"));
}

TEST_F(CompositeTickableTest, PendingAdditionsAndRemovalsCancelEachOther) {
    auto trigger = Make("trigger");
    auto member = Make("member");
    auto stranger = Make("stranger");
    composite.Add(trigger);
    composite.Add(member);
    trigger->OnTick = [&] {
        composite.Add(stranger);  // added and removed again: never joins
        composite.Remove(stranger);
        composite.Remove(member);  // removed and added again: stays
        composite.Add(member);
        // Both pairs have cancelled out, so the count is the same as before the tick.
        EXPECT_EQ(composite.Count(), 2u);
    };
    composite.Tick(0);
    // member is still ticked in this very tick, since its removal was withdrawn before its turn.
    EXPECT_THAT(calls, ElementsAre("tick:trigger", "tick:member"));
    EXPECT_THAT(MemberNames(), ElementsAre("trigger", "member"));
}

TEST_F(CompositeTickableTest, AnObjectAddedDuringATickJoinsAtItsEndAndIsFirstTickedNextTime) {
    auto trigger = Make("trigger");
    auto added = Make("added");
    composite.Add(trigger);
    trigger->OnTick = [&] {
        composite.Add(added);
        EXPECT_EQ(composite.Count(), 1u);  // pending additions are not counted
        EXPECT_FALSE(composite.Contains(added));
    };
    composite.Tick(0);
    EXPECT_THAT(calls, ElementsAre("tick:trigger"));
    EXPECT_TRUE(composite.Contains(added));
    // The action expects a count of 1, which no longer holds now that added has joined.
    trigger->OnTick = nullptr;
    composite.Tick(0);
    EXPECT_THAT(calls, ElementsAre("tick:trigger", "tick:trigger", "tick:added"));
}

TEST_F(CompositeTickableTest, RemoveReturnsTrueAlsoForAnObjectThatWasNeverAMember) {
    auto stranger = Make("stranger");
    EXPECT_TRUE(composite.Remove(stranger));
    auto trigger = Make("trigger");
    composite.Add(trigger);
    trigger->OnTick = [&] { EXPECT_TRUE(composite.Remove(stranger)); };
    composite.Tick(0);
    EXPECT_FALSE(composite.Contains(stranger));
}

// The Add that comes last must win even for an object that was not a member
// when its removal was asked for during the tick.
TEST_F(CompositeTickableTest, ANonMemberRemovedThenAddedDuringATickJoins) {
    auto trigger = Make("trigger");
    auto newcomer = Make("newcomer");
    composite.Add(trigger);
    trigger->OnTick = [&] {
        composite.Remove(newcomer);
        composite.Add(newcomer);
    };
    composite.Tick(0);
    EXPECT_TRUE(composite.Contains(newcomer));
}

TEST_F(CompositeTickableTest, AMembersErrorLeavesTheCompositeTickingUntilTheNextTickAppliesThePendingChanges) {
    auto failing = Make<PrePostMember>("failing");
    auto after = Make<PrePostMember>("after");
    auto pending = Make("pending");
    composite.Add(failing);
    composite.Add(after);
    bool fail = true;
    // fail is captured by reference, so clearing it later lets the same action pass.
    failing->OnTick = [&] {
        if (fail) throw std::runtime_error("boom");
    };
    EXPECT_THROW(composite.Tick(0), std::runtime_error);
    // The error stops the tick pass, so after is not ticked and no post pass runs.
    EXPECT_THAT(calls, ElementsAre("pre:failing", "pre:after", "tick:failing"));
    EXPECT_TRUE(composite.IsTicking());

    composite.Add(pending);  // waits: the composite still counts as ticking
    composite.Remove(after);
    // Neither change shows yet, although no tick is on the stack.
    EXPECT_THAT(MemberNames(), ElementsAre("failing", "after"));

    fail = false;
    calls.clear();
    composite.Tick(0);
    // after is skipped in all three passes because its removal is pending, and pending is not
    // ticked because it joins at the end of this tick.
    EXPECT_THAT(calls, ElementsAre("pre:failing", "tick:failing", "post:failing"));
    EXPECT_THAT(MemberNames(), ElementsAre("failing", "pending"));
    EXPECT_FALSE(composite.IsTicking());
}

TEST_F(CompositeTickableTest, PendingAdditionsJoinInTheirOwnSetOrder) {
    auto trigger = Make("trigger");
    auto x = Make("x"), y = Make("y"), z = Make("z");
    composite.Add(trigger);
    trigger->OnTick = [&] {
        composite.Add(x);
        composite.Add(y);
        composite.Remove(x);  // frees x's pending slot
        composite.Add(z);     // and z takes it
    };
    composite.Tick(0);
    // The pending set reuses its own slots: x in 0, y in 1, x removed, z in 0. Joining in that
    // order after trigger puts z before y.
    EXPECT_THAT(MemberNames(), ElementsAre("trigger", "z", "y"));
}

TEST_F(CompositeTickableTest, ClearRemovesEveryMemberButNotWhileATickRuns) {
    auto a = Make("a");
    auto b = Make("b");
    composite.Add(a);
    composite.Add(b);
    // The throw is caught inside the action, so the tick finishes normally and the count stays 2.
    a->OnTick = [&] { EXPECT_THROW(composite.Clear(), Platform::Runtime::InvalidOperationException); };
    composite.Tick(0);
    EXPECT_EQ(composite.Count(), 2u);
    composite.Clear();
    EXPECT_EQ(composite.Count(), 0u);
    composite.Add(b);
    EXPECT_THAT(MemberNames(), ElementsAre("b"));
}

TEST_F(CompositeTickableTest, CopyToCopiesTheMembersInOrder) {
    auto a = Make("a"), b = Make("b");
    composite.Add(a);
    composite.Add(b);
    std::vector<CompositeTickable::Member> array(3);
    // Three places, filled from index 1, leave room for exactly the two members.
    composite.CopyTo(array, 1);
    EXPECT_EQ(array[1], a);
    EXPECT_EQ(array[2], b);
    // From index 2 one place is left for two members.
    EXPECT_THROW(composite.CopyTo(array, 2), Platform::Runtime::ArgumentException);
    EXPECT_THROW(composite.Add(nullptr), Platform::Runtime::ArgumentNullException);
}

TEST_F(CompositeTickableTest, TickingFromItsOwnTickIsRefused) {
    auto a = Make("a");
    composite.Add(a);
    // The inner call throws from a's Tick, and the error passes out through the outer one.
    a->OnTick = [&] { composite.Tick(0); };
    EXPECT_THROW(composite.Tick(0), Platform::Runtime::InvalidOperationException);
}

}  // namespace Halvex::Ticks::Testing

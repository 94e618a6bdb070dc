/*
 * Checks when conditions evaluate, what they publish and how they treat the conditions below them.
 * A condition evaluates only while enabled: simple kinds as soon as an input changes, composites
 * once at the end of the frame, which is why tests with And and Or step a frame before they read a
 * change. Disable freezes a condition's own value, while Reset also publishes false. Inputs come
 * from Flag, reactive properties, preferences or loaded data, and published values are collected
 * through subscriptions held by the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/preferences/PreferencesController.h"
#include "core/reactive_assets/BasicReactiveAssets.h"
#include "core/reactive_assets/ReactiveAssetKinds.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadException.h"
#include "platform/engine/persistence/Application.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "tests/platform/engine/persistence/TemporaryFolder.h"
#include "tests/toolkit/conditions/ConditionTestSupport.h"
#include "toolkit/animations/ActiveHandler.h"
#include "toolkit/conditions/Always.h"
#include "toolkit/conditions/Composite.h"
#include "toolkit/conditions/ConditionKinds.h"
#include "toolkit/conditions/IsPreferencesKeySet.h"
#include "toolkit/conditions/IsReactiveBoolAsset.h"
#include "toolkit/conditions/Not.h"
#include "toolkit/conditions/NumericalComparison.h"
#include "toolkit/conditions/OnlyOncePreferences.h"
#include "toolkit/conditions/active_handler/ConditionalActiveHandler.h"

namespace Halvex::ScriptableConditions {
namespace {

using Platform::Engine::LogLevel;
using Platform::Reactive::DisposablePtr;
using ::testing::ElementsAre;
using Testing::Flag;
using ::testing::HasSubstr;

struct ConditionTest : ::testing::Test, Platform::Engine::Testing::EngineFixture {
    // The preferences are kept under this path, so each test gets its own folder and starts
    // without stored keys.
    ConditionTest() { Platform::Engine::Application::Of(engine).SetPersistentDataPath(folder.Path()); }

    // Every value a condition publishes, the current one at subscription first.
    std::vector<bool>& Watch(ScriptableCondition& condition) {
        // The subscription keeps a reference to this vector. A std::list does not move its
        // elements when another is added; in a std::vector a second Watch call could leave the
        // first reference dangling.
        heard.emplace_back();
        auto& values = heard.back();
        subscriptions.push_back(condition.Subscribe([&values](bool value) { values.push_back(value); }));
        return values;
    }
    void Frame() { engine.Step(1.0f / 60); }
    Platform::Engine::PlayerPreferences& Store() { return Platform::Engine::Application::Of(engine).Preferences(); }

    Platform::Engine::Testing::TemporaryFolder folder;
    std::list<std::vector<bool>> heard;
    // Declared after heard and so destroyed before it: the subscriptions are released before the
    // vectors they write to.
    std::vector<DisposablePtr> subscriptions;
};

// A composite that counts its evaluations.
class CountingAnd final : public Composite {
public:
    using Composite::Composite;
    // Mutable because GetIsFulfilled, which counts here, is const.
    mutable int evaluations = 0;

protected:
    // Reads the value each child last published and does not make the child evaluate. It stops at
    // the first false one and returns true when there are no children.
    bool GetIsFulfilled(std::span<const std::shared_ptr<ScriptableCondition>> children) const override {
        ++evaluations;
        for (const auto& child : children) {
            if (!child->Value()) return false;
        }
        return true;
    }
};

TEST_F(ConditionTest, ACompositeEvaluatesWhenEnabledAndOnceAtTheEndOfEachFrameWithChildChanges) {
    auto first = std::make_shared<Flag>(true);
    auto second = std::make_shared<Flag>(false);
    CountingAnd both({first, second});
    // Watched before Enable, so the list begins with the false of a condition that has not been
    // evaluated yet.
    auto& values = Watch(both);

    both.Enable();
    EXPECT_TRUE(first->IsEnabled() && second->IsEnabled());
    EXPECT_EQ(both.evaluations, 1);  // at once
    Frame();
    EXPECT_EQ(both.evaluations, 2);  // and once more at the end of the frame

    // The three changes share one evaluation at the end of the frame. By then both inputs are
    // true, so the short false of the first child is not seen and the composite publishes a single
    // true.
    second->Set(true);
    first->Set(false);
    first->Set(true);
    EXPECT_FALSE(both.Value());  // stale until the end of the frame
    Frame();
    EXPECT_EQ(both.evaluations, 3);  // three changes, one evaluation
    EXPECT_TRUE(both.Value());
    Frame();
    EXPECT_EQ(both.evaluations, 3);  // a quiet frame costs nothing

    first->Set(false);
    both.Disable();  // the pending evaluation finds it disabled
    EXPECT_FALSE(first->IsEnabled());
    EXPECT_FALSE(first->Value());  // children keep their values
    Frame();
    EXPECT_EQ(both.evaluations, 3);
    EXPECT_TRUE(both.Value());
    EXPECT_THAT(values, ElementsAre(false, true));
}

TEST_F(ConditionTest, AndOrWithoutChildrenAndTheirShortCircuits) {
    // Without children nothing can make And fail, so it is true, and nothing can satisfy Or, so it
    // is false.
    And none;
    Or neither;
    none.Enable();
    neither.Enable();
    EXPECT_TRUE(none.Value());
    EXPECT_FALSE(neither.Value());

    auto yes = std::make_shared<Always>();
    auto no = std::make_shared<Flag>(false);
    // The false child comes first in And and the true one first in Or, so in both cases the first
    // child is enough to settle the result.
    And all({no, yes});
    Or any({yes, no});
    all.Enable();
    any.Enable();
    EXPECT_FALSE(all.Value());
    EXPECT_TRUE(any.Value());
    // Taken after both composites were enabled, so the count already holds the evaluations that
    // enabling caused. The frame then evaluates the composites again, and the child's count must
    // not move.
    const int evaluated = no->evaluations;
    Frame();
    EXPECT_EQ(no->evaluations, evaluated);  // reading a child's value does not evaluate it
}

TEST_F(ConditionTest, AFailingEndOfFrameEvaluationLeavesTheCompositeDeafUntilEnabledAgain) {
    class Throwing final : public Composite {
    public:
        using Composite::Composite;
        bool fail = false;

    protected:
        bool GetIsFulfilled(std::span<const std::shared_ptr<ScriptableCondition>> children) const override {
            if (fail) throw Platform::Runtime::InvalidOperationException("broken child");
            // Needs at least one child; the test passes exactly one.
            return children[0]->Value();
        }
    };
    auto child = std::make_shared<Flag>(false);
    Throwing composite({child});
    composite.Enable();
    // Uses up the evaluation that Enable leaves for the end of the frame, so the failure below
    // comes from the child's change alone.
    Frame();
    composite.fail = true;
    // The change marks an evaluation as pending. The throw keeps that mark from being cleared, so
    // later changes take an evaluation to be on its way and ask for no other.
    child->Set(true);
    Frame();
    EXPECT_EQ(log->Count(LogLevel::Exception), 1u);
    composite.fail = false;
    child->Set(false);
    child->Set(true);
    Frame();
    EXPECT_FALSE(composite.Value());  // ignored: the flag stayed set
    // Enabling again evaluates at once and does not wait for the end of the frame, so the child's
    // true is picked up here.
    composite.Disable();
    composite.Enable();
    EXPECT_TRUE(composite.Value());
}

TEST_F(ConditionTest, EvaluationOnlyWhileEnabledAndResetPublishesFalseWithoutOnFulfilled) {
    Flag flag(true);
    auto& values = Watch(flag);
    flag.Evaluate();  // disabled: nothing
    EXPECT_FALSE(flag.Value());
    EXPECT_EQ(flag.evaluations, 0);

    flag.Enable();
    EXPECT_TRUE(flag.Value());
    EXPECT_EQ(flag.fulfilledCalls, 1);
    flag.Disable();
    flag.Set(false);
    EXPECT_TRUE(flag.Value());  // frozen while disabled

    // The second Reset publishes nothing because the value is already false, so the list gains one
    // false and not two.
    flag.Reset();
    flag.Reset();
    EXPECT_FALSE(flag.IsEnabled());
    EXPECT_EQ(flag.fulfilledCalls, 1);
    EXPECT_THAT(values, ElementsAre(false, true, false));

    flag.Set(true);
    flag.Enable();
    flag.Set(false);  // OnFulfilled after a fall too
    // One call from the first Enable, one from the second and one from the fall to false. The two
    // resets add none.
    EXPECT_EQ(flag.fulfilledCalls, 3);
}

TEST_F(ConditionTest, NotFollowsItsChildAndResetsItWhenDisabled) {
    auto child = std::make_shared<Flag>(true);
    Not negation(child);
    negation.Enable();
    EXPECT_FALSE(negation.Value());
    child->Set(false);
    EXPECT_TRUE(negation.Value());  // at once, not at the end of the frame
    child->Set(true);
    EXPECT_FALSE(negation.Value());

    // Disable resets the child, which falls from true to false while the negation still listens.
    // The negation turns true and stops after that, so it ends true although the child's input is
    // true as well.
    negation.Disable();
    EXPECT_FALSE(child->IsEnabled());
    EXPECT_FALSE(child->Value());
    EXPECT_TRUE(negation.Value());  // it heard its child's reset before it stopped listening
    EXPECT_FALSE(negation.IsEnabled());
}

// The session-count kind's shape: a property, an operator and a constant.
class IsAtLeastCount final : public NumericalComparison<int> {
public:
    Platform::Reactive::ReactiveProperty<int> count{0};
    NumericalComparisonOperator comparisonOperator = NumericalComparisonOperator::IsEqual;
    int valueToCompareTo = 0;

protected:
    // The base class asks for the property in a const method but wants a non-const reference,
    // hence the cast. Changing the property through it is defined as long as the condition object
    // itself is not const, as in these tests.
    Platform::Reactive::IReadOnlyReactiveProperty<int>& Property() const override {
        return const_cast<Platform::Reactive::ReactiveProperty<int>&>(count);
    }
    NumericalComparisonOperator ComparisonOperator() const override { return comparisonOperator; }
    int ValueToCompareTo() const override { return valueToCompareTo; }
};

TEST_F(ConditionTest, NumericalComparisonOperatorTable) {
    using Op = NumericalComparisonOperator;
    // Each operator meets a value below, at and above the constant 5. The middle row tells the
    // strict operators from their "or equal" partners: with 5, IsGreater is false and
    // IsGreaterOrEqual is true.
    const struct {
        Op op;
        int value;
        bool expected;
    } cases[] = {
        {Op::IsGreater, 4, false},        {Op::IsGreater, 5, false},       {Op::IsGreater, 6, true},
        {Op::IsGreaterOrEqual, 4, false}, {Op::IsGreaterOrEqual, 5, true}, {Op::IsGreaterOrEqual, 6, true},
        {Op::IsLesser, 4, true},          {Op::IsLesser, 5, false},        {Op::IsLesser, 6, false},
        {Op::IsLesserOrEqual, 4, true},   {Op::IsLesserOrEqual, 5, true},  {Op::IsLesserOrEqual, 6, false},
        {Op::IsEqual, 4, false},          {Op::IsEqual, 5, true},          {Op::IsEqual, 6, false},
    };
    for (const auto& entry : cases) {
        IsAtLeastCount condition;
        condition.comparisonOperator = entry.op;
        condition.valueToCompareTo = 5;
        // Set before Enable, so the first evaluation already sees the value and no later change is
        // needed.
        condition.count.SetValue(entry.value);
        condition.Enable();
        EXPECT_EQ(condition.Value(), entry.expected) << static_cast<int>(entry.op) << " with " << entry.value;
    }

    // The count starts at 0, which is not at least 3. Setting it to 3 evaluates at once, without a
    // frame, and the boundary value itself is enough.
    IsAtLeastCount follows;
    follows.comparisonOperator = Op::IsGreaterOrEqual;
    follows.valueToCompareTo = 3;
    follows.Enable();
    EXPECT_FALSE(follows.Value());
    follows.count.SetValue(3);
    EXPECT_TRUE(follows.Value());

    IsAtLeastCount broken;
    // None of the operators has the value 5. Enable evaluates at once, so the bad operator comes
    // to light there and not at the first change.
    broken.comparisonOperator = static_cast<Op>(5);
    EXPECT_THROW(broken.Enable(), Platform::Runtime::ArgumentException);
}

TEST_F(ConditionTest, OnceOnlyConditionRemembersItsUseInThePreferences) {
    OnlyOncePreferences once("tutorial_seen");
    auto& values = Watch(once);

    once.Enable();
    EXPECT_TRUE(once.Value());
    EXPECT_EQ(Store().GetInt("tutorial_seen"), 1);  // burnt in the same step
    once.Disable();
    EXPECT_TRUE(once.Value());

    // A stored 7 counts as spent just as 1 does. Reading 1 back afterwards shows that the
    // condition wrote the key again when it fell.
    Store().SetInt("tutorial_seen", 7);
    once.Enable();
    EXPECT_FALSE(once.Value());
    EXPECT_EQ(Store().GetInt("tutorial_seen"), 1);  // the fall burns it again
    once.Disable();

    Store().SetInt("tutorial_seen", 0);  // a stored 0 is a valid key again
    once.Enable();
    EXPECT_TRUE(once.Value());
    // Reset publishes false but leaves the stored 1 in place, so the next Enable finds the key
    // spent.
    once.Reset();
    once.Enable();
    EXPECT_FALSE(once.Value());
    // In order: the start, the first use, the spent key, the renewed key and the reset. The last
    // Enable changes nothing and so publishes nothing.
    EXPECT_THAT(values, ElementsAre(false, true, false, true, false));

    // Without a given key each instance makes its own of 36 characters, so two conditions do not
    // share one use.
    OnlyOncePreferences fresh;
    EXPECT_EQ(fresh.uniqueKey.size(), 36u);
    EXPECT_NE(fresh.uniqueKey, OnlyOncePreferences().uniqueKey);
    bool dirty = true;
    fresh.OnValidate(dirty);
    EXPECT_FALSE(dirty);
    // OnValidate fills an empty key with a new one and reports the change through dirty; with a
    // key in place it sets dirty to false.
    fresh.uniqueKey.clear();
    fresh.OnValidate(dirty);
    EXPECT_TRUE(dirty);
    EXPECT_EQ(fresh.uniqueKey.size(), 36u);
}

TEST_F(ConditionTest, PreferencesKeySetFollowsOnlyTheControllersAnnouncementsOfItsKey) {
    auto controller = std::make_shared<Preferences::PreferencesController>();
    controller->OnLoaded();
    Preferences::IsPreferencesKeySet isSet;
    isSet.preferencesController = controller;
    isSet.key = "Rated";
    isSet.Enable();
    EXPECT_FALSE(isSet.Value());

    controller->SetBool("Other", true);
    EXPECT_FALSE(isSet.Value());
    Store().SetInt("Rated", 1);  // straight to the store: unnoticed
    EXPECT_FALSE(isSet.Value());
    // This announcement makes the condition look at the store. What counts is that the key is set,
    // not what it holds, so the text "no" gives true as well.
    controller->SetString("Rated", "no");
    EXPECT_TRUE(isSet.Value());

    // The condition does not react to this call, so its value is out of date until Enable
    // evaluates it again.
    controller->DeleteAll();
    EXPECT_TRUE(isSet.Value());  // until its next evaluation
    isSet.Disable();
    isSet.Enable();
    EXPECT_FALSE(isSet.Value());
    isSet.Disable();
    controller->SetFloat("Rated", 1);
    EXPECT_FALSE(isSet.Value());  // disabled: not listening
}

TEST_F(ConditionTest, ConditionalActiveHandlerFollowsItsConditionFromTheMomentItIsEnabled) {
    auto& holder = engine.CreateGameObject("Holder");
    // Inactive until the follower has its handler and condition, because on waking it enables the
    // condition and applies its value. The follower sits on the holder and not on the badge, so
    // switching off the badge leaves it running.
    holder.SetActive(false);
    auto& target = holder.CreateChild("Badge");
    auto& handler = target.AddComponent<ActiveAnimations::ActiveHandler>();
    auto condition = std::make_shared<Flag>(true);
    auto& follower = holder.AddComponent<ConditionalActiveHandler>();
    follower.activeHandler = handler;
    follower.condition = condition;

    holder.SetActive(true);
    EXPECT_TRUE(condition->IsEnabled());
    EXPECT_TRUE(handler.HasBeenSetBefore());
    EXPECT_TRUE(handler.IsActiveRequested());
    condition->Set(false);
    EXPECT_FALSE(handler.IsActiveRequested());
    EXPECT_FALSE(target.ActiveSelf());

    // Disabling the follower disables its condition too, so the later true is not evaluated and
    // the badge stays off.
    follower.SetEnabled(false);
    EXPECT_FALSE(condition->IsEnabled());
    condition->Set(true);
    EXPECT_FALSE(handler.IsActiveRequested());
}

TEST_F(ConditionTest, DataFilesAuthorConditionsInlineByKind) {
    // A small asset with a single condition field, which lets the test load a condition written
    // inline in the data.
    class Holder final : public Platform::Assets::Asset {
    public:
        void Read(Platform::Assets::FieldReader& reader) override { reader.Read("condition", condition); }
        std::shared_ptr<ScriptableCondition> condition;
    };
    Platform::Assets::AssetDatabase database;
    ReactiveAssets::RegisterReactiveAssetKinds(database.Kinds());
    Preferences::RegisterPreferencesKinds(database.Kinds());
    RegisterScriptableConditionKinds(database.Kinds());
    database.Kinds().Register<Holder>("Holder");
    // The gate needs Muted to be false, Seen to be set and one branch of the Or to hold. The
    // unspent key "k" satisfies the Or by itself, so the result does not depend on IsLiveBuild.
    database.LoadFromString("data.json", R"([
        {"kind": "BoolReactiveAsset", "name": "Muted", "Id": "Muted"},
        {"kind": "PreferencesController", "name": "Prefs"},
        {"kind": "Holder", "name": "Gate", "condition": {"kind": "And", "conditions": [
            {"kind": "Not", "condition": {"kind": "IsReactiveBoolAsset", "asset": {"ref": "Muted"}}},
            {"kind": "Or", "conditions": [{"kind": "IsLiveBuild"}, {"kind": "OnlyOncePreferences", "uniqueKey": "k"}]},
            {"kind": "IsPreferencesKeySet", "preferencesController": {"ref": "Prefs"}, "key": "Seen"}
        ]}}
    ])");
    auto gate = database.Get<Holder>("Gate")->condition;
    auto prefs = database.Get<Preferences::PreferencesController>("Prefs");
    gate->Enable();
    // The gate is a composite with another one inside, so each change in this test is checked
    // after a frame and not at once.
    Frame();
    EXPECT_FALSE(gate->Value());
    prefs->SetBool("Seen", true);
    Frame();
    EXPECT_TRUE(gate->Value());
    database.Get<ReactiveAssets::BoolReactiveAsset>("Muted")->SetValue(true);
    Frame();
    EXPECT_FALSE(gate->Value());

    // Data has to name its key. One generated at load time would differ on every load, and the
    // earlier use would be forgotten. The error must carry the path of the field, so that its
    // author can find the entry.
    Platform::Assets::AssetDatabase broken;
    RegisterScriptableConditionKinds(broken.Kinds());
    broken.Kinds().Register<Holder>("Holder");
    try {
        broken.LoadFromString("bad.json", R"({"kind": "Holder", "condition": {"kind": "OnlyOncePreferences"}})");
        FAIL() << "a once-only condition without a key was accepted";
    } catch (const Platform::Assets::AssetLoadException& error) {
        EXPECT_THAT(error.what(), HasSubstr("condition.uniqueKey"));
    }
}

}  // namespace
}  // namespace Halvex::ScriptableConditions

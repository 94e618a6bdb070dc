/*
 * Tests presenter components that follow a model reference and receive each new model through
 * overridable hooks. RecordingPresenter turns hook calls and the release of per-model
 * subscriptions into text, and the tests compare that list with an exact sequence. The fixture
 * owns the engine, a capturing log sink and one resettable asset. A test creates an inactive
 * object, wires up its presenters and then activates it, because activation runs the enable hook
 * that delivers the first model. Later models arrive through the asset or through the presenter's
 * own reference.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive_assets/BasicReactiveAssets.h"
#include "core/reactive_assets/CompositeReactiveAssetReferenceComponent.h"
#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"
#include "platform/reactive/Disposable.h"

namespace Halvex::ReactiveAssets::Testing {

using Platform::Engine::CaptureLogSink;
using Platform::Engine::Engine;
using Platform::Engine::EngineSettings;
using Platform::Engine::GameObject;
using Platform::Runtime::Object;
using ::testing::ElementsAre;
using Calls = std::vector<std::string>;

class Rock final : public virtual Object {
public:
    explicit Rock(std::string name) : name(std::move(name)) {}
    std::string name;
};
class RockReactiveAsset final : public ReactiveAsset<Rock> {};

// The overloads match the two forms in which a model arrives: a shared pointer that may be empty,
// or a plain bool. A presenter over int would compile too, by silent conversion to bool, so
// another value type needs its own overload.
std::string Describe(const std::shared_ptr<Rock>& rock) {
    return rock ? rock->name : "null";
}
std::string Describe(bool flag) {
    return flag ? "true" : "false";
}

// Records its hooks and, per model, adds a subscription that records its
// release, so tests see when a model's subscriptions end.
template <class V>
class RecordingPresenter : public ReactiveAssetReferenceComponent<V> {
public:
    Calls calls;
    // Off by default, so an absent model reaches only OnModelChangedToNull. A test that turns it
    // on does so before activation, since the first delivery already reads it.
    bool invokeOnNull = false;
    // Optional callback run last in OnModelChanged, when the call is recorded and the release
    // subscription is registered. A callback that disables the presenter therefore produces a
    // "released" line as well.
    std::function<void()> onChanged;

protected:
    bool InvokeOnModelChangedWhenModelIsNull() const override { return invokeOnNull; }
    void OnModelChanged(const Held<V>& model) override {
        // Taken now and copied into the release callback, so the later "released" line names the
        // model this subscription belonged to and not its successor.
        const std::string text = Describe(model);
        calls.push_back("changed:" + text);
        // The this-> is required: the base class depends on V, so an unqualified
        // ModelSubscriptions would not be looked up there.
        this->ModelSubscriptions().Add(
            Platform::Reactive::Disposable::Create([this, text] { calls.push_back("released:" + text); }));
        if (onChanged) onChanged();
    }
    void OnModelChangedToNull() override { calls.push_back("null"); }
};

using RockPresenter = RecordingPresenter<Rock>;
using FlagPresenter = RecordingPresenter<bool>;

class PresenterTest : public ::testing::Test {
protected:
    // The members below are already constructed when this body runs. The reset gives the asset a
    // property to write to; before its first reset, access to an asset throws.
    PresenterTest() {
        engine.Log().AddSink(log);
        rocks->ResetValue();
    }
    // An object that is inactive until the test has set its presenter up.
    GameObject& Object() {
        GameObject& object = engine.CreateGameObject("presenter");
        object.SetActive(false);
        return object;
    }

    // Standard error is off because some tests provoke errors on purpose and count them through
    // the sink.
    Engine engine{EngineSettings{.LogToStandardError = false}};
    std::shared_ptr<CaptureLogSink> log = std::make_shared<CaptureLogSink>();
    std::shared_ptr<RockReactiveAsset> rocks = std::make_shared<RockReactiveAsset>();
};

// Each change ends the old model's subscriptions before the next hook runs: writing basalt gives
// "released:granite", then "changed:basalt". Writing null releases basalt and calls the null hook
// alone, because invokeOnNull is off.
TEST_F(PresenterTest, FollowsAnAssetModelClearingTheSubscriptionsOfEachModelBeforeTheNext) {
    rocks->SetValue(std::make_shared<Rock>("granite"));
    GameObject& object = Object();
    auto& presenter = object.AddComponent<RockPresenter>();
    presenter.Model()->SetAsset(rocks);
    object.SetActive(true);
    EXPECT_THAT(presenter.calls, ElementsAre("changed:granite"));  // inside the enable hook

    rocks->SetValue(std::make_shared<Rock>("basalt"));
    rocks->SetValue(nullptr);
    EXPECT_THAT(presenter.calls,
                ElementsAre("changed:granite", "released:granite", "changed:basalt", "released:basalt", "null"));
}

// Without an asset the local model starts absent, which explains the leading "null". The second
// Set passes the same pointer and publishes nothing, so quartz still has exactly one subscription.
TEST_F(PresenterTest, FollowsALocalModelWrittenThroughItsReference) {
    GameObject& object = Object();
    auto& presenter = object.AddComponent<RockPresenter>();
    object.SetActive(true);
    auto rock = std::make_shared<Rock>("quartz");
    presenter.Model()->Set(rock);
    presenter.Model()->Set(rock);  // equal: nothing
    EXPECT_THAT(presenter.calls, ElementsAre("null", "changed:quartz"));
    EXPECT_EQ(presenter.ModelSubscriptions().Count(), 1u);
}

// Both hooks run for the same absent model, OnModelChanged first. The subscription added for it is
// still open at the check, so no "released:null" appears.
TEST_F(PresenterTest, AnAbsentModelAlsoReachesOnModelChangedWhenTheFlagIsSet) {
    GameObject& object = Object();
    auto& presenter = object.AddComponent<RockPresenter>();
    presenter.invokeOnNull = true;
    object.SetActive(true);
    EXPECT_THAT(presenter.calls, ElementsAre("changed:null", "null"));
}

// For a class type, disabling acts like a change to null: slate's subscriptions end, then the null
// hook runs. The write of flint must leave the list at three entries.
TEST_F(PresenterTest, DisablingAReferenceModelPresenterReleasesAndCallsTheNullHook) {
    GameObject& object = Object();
    auto& presenter = object.AddComponent<RockPresenter>();
    presenter.Model()->SetAsset(rocks);
    rocks->SetValue(std::make_shared<Rock>("slate"));
    object.SetActive(true);
    presenter.SetEnabled(false);
    EXPECT_THAT(presenter.calls, ElementsAre("changed:slate", "released:slate", "null"));
    rocks->SetValue(std::make_shared<Rock>("flint"));  // no longer subscribed
    EXPECT_EQ(presenter.calls.size(), 3u);
}

// A bool cannot be null, so disabling delivers false through OnModelChanged instead. The list
// traces it: false on activation, true after Set, then false again on disable. That last delivery
// adds a subscription of its own, still open at the check.
TEST_F(PresenterTest, AValueTypeModelReceivesTheDefaultOnDisableAndNeverTheNullHook) {
    GameObject& object = Object();
    auto& presenter = object.AddComponent<FlagPresenter>();
    object.SetActive(true);
    presenter.Model()->Set(true);
    presenter.SetEnabled(false);
    EXPECT_THAT(presenter.calls,
                ElementsAre("changed:false", "released:false", "changed:true", "released:true", "changed:false"));
}

// The first model is delivered while the enable hook is still subscribing, before it holds the
// subscription it would have to dispose. The disable must therefore take effect when the subscribe
// call returns; the observer count of zero checks that nothing stays attached to the asset.
TEST_F(PresenterTest, ADisableFromInsideTheFirstDeliveryEndsTheSubscriptionOnceItExists) {
    rocks->SetValue(std::make_shared<Rock>("obsidian"));
    GameObject& object = Object();
    auto& presenter = object.AddComponent<RockPresenter>();
    presenter.Model()->SetAsset(rocks);
    presenter.onChanged = [&] {
        presenter.onChanged = nullptr;
        presenter.SetEnabled(false);
    };
    object.SetActive(true);
    EXPECT_THAT(presenter.calls, ElementsAre("changed:obsidian", "released:obsidian", "null"));
    EXPECT_EQ(rocks->ObserverCount(), 0u);
    rocks->SetValue(std::make_shared<Rock>("pumice"));
    EXPECT_EQ(presenter.calls.size(), 3u);
}

// A reset gives the asset a new property and leaves current subscribers on the dropped one, so
// "ignored" never reaches the enabled presenter. Disabling still releases "old", and enabling
// subscribes to the property that holds "new" by then.
TEST_F(PresenterTest, EveryEnableSubscribesAfreshSoAResetWhileDisabledIsSeen) {
    rocks->SetValue(std::make_shared<Rock>("old"));
    GameObject& object = Object();
    auto& presenter = object.AddComponent<RockPresenter>();
    presenter.Model()->SetAsset(rocks);
    object.SetActive(true);
    rocks->ResetValue();  // while enabled: the presenter keeps the old model
    rocks->SetValue(std::make_shared<Rock>("ignored"));
    presenter.SetEnabled(false);
    rocks->ResetValue();
    rocks->SetValue(std::make_shared<Rock>("new"));
    presenter.SetEnabled(true);
    EXPECT_THAT(presenter.calls, ElementsAre("changed:old", "released:old", "null", "changed:new"));
}

TEST_F(PresenterTest, ACompositeHandsEachModelToItsChildrenInOrder) {
    GameObject& object = Object();
    auto& first = object.AddComponent<RockPresenter>();
    auto& second = object.AddComponent<RockPresenter>();
    auto& pinned = object.AddComponent<RockPresenter>();
    pinned.Model()->SetAsset(rocks);  // refuses the write and logs
    // Shared by both callbacks, because the separate calls lists could not show which child was
    // served first.
    Calls order;
    first.onChanged = [&] { order.push_back("first"); };
    second.onChanged = [&] { order.push_back("second"); };

    class RockComposite final : public CompositeReactiveAssetReferenceComponent<Rock> {};
    auto& composite = object.AddComponent<RockComposite>();
    // The list mixes two children that accept the model, one bound to an asset and a null entry;
    // neither of the last two may stop the delivery.
    composite.components = {&first, &second, &pinned, nullptr};
    object.SetActive(true);
    // Drops whatever activation recorded, so only the delivery of "ore" is compared.
    order.clear();
    composite.Model()->Set(std::make_shared<Rock>("ore"));
    EXPECT_THAT(order, ElementsAre("first", "second"));
    EXPECT_EQ(first.calls.back(), "changed:ore");
    // The count covers the whole test, activation included: the pinned child logs one error in
    // total.
    EXPECT_EQ(log->Count(Platform::Engine::LogLevel::Error), 1u);
}

TEST_F(PresenterTest, EditorHooksValidateTheModelAndCreateOneWhenMissing) {
    GameObject& object = Object();
    auto& presenter = object.AddComponent<RockPresenter>();
    // Removes the model so that Reset has to create one.
    presenter.SetModel(nullptr);
    presenter.Reset();
    ASSERT_NE(presenter.Model(), nullptr);
    auto numbers = std::make_shared<IntReactiveAsset>();
    numbers->ResetValue();
    // Binding an int asset to a Rock reference is accepted here; the mismatch is found by
    // OnValidate, which clears the asset and logs one error.
    presenter.Model()->SetAsset(numbers);
    presenter.OnValidate();
    EXPECT_EQ(presenter.Model()->Asset(), nullptr);
    EXPECT_EQ(log->Count(Platform::Engine::LogLevel::Error), 1u);

    presenter.SetModel(nullptr);
    object.SetActive(true);  // no model: the enable hook fails, the engine logs it
    EXPECT_EQ(log->Count(Platform::Engine::LogLevel::Exception), 1u);
}

}  // namespace Halvex::ReactiveAssets::Testing

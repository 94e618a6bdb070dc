/*
 * Drives the onboarding scene components with a stepped test engine and checks when they switch
 * game objects on or off. Flows and signals reach the components through reactive assets that the
 * fixtures fill: a test completes the fake flow or fires a signal on the bus, and the component
 * under test reacts. Many reactions are expected at once, within the call that caused them, while
 * start-up and self-removal are checked after a frame. A component's fields have to be filled
 * before it starts or is enabled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/signals/SignalBus.h"
#include "core/signals/SignalBusReactiveAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "scenes_ui/onboarding/ActivateObjectOnOnboardingFlowCompletion.h"
#include "scenes_ui/onboarding/EnableObjectOnOnboardingSignal.h"
#include "scenes_ui/onboarding/OnboardingFlowContollerDictionaryReactiveAsset.h"
#include "scenes_ui/onboarding/Presentation/OnboardingFlowActiveHandler.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "toolkit/animations/ActiveHandler.h"

namespace {

using Halvex::Onboarding::ActivateObjectOnOnboardingFlowCompletion;
using Halvex::Onboarding::EnableObjectOnOnboardingSignal;
using Halvex::Onboarding::IOnboardingFlowController;
using Halvex::Onboarding::OnboardingFlowContollerDictionaryReactiveAsset;
using Halvex::Onboarding::OnboardingFlowControllerDictionary;
using Halvex::Onboarding::Presentation::OnboardingFlowActiveHandler;
using Platform::Engine::GameObject;
using Platform::Engine::LogLevel;

// A flow whose completion the test sets.
class FakeFlow final : public IOnboardingFlowController {
public:
    // The same property that IsCompleted() hands out, so setting it here notifies the component
    // directly, and its ObserverCount() shows whether the component has let go.
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> completed =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
    const std::string& Id() const override { return id; }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<int> CurrentStepIndex() const override { return index; }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsCompleted() const override { return completed; }
    Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> OnStarted() const override {
        return Platform::Reactive::AsUnitObservable(index);
    }

private:
    // Equals the key under which the fixture files this flow, so components find it by "intro".
    std::string id = "intro";
    std::shared_ptr<Platform::Reactive::ReactiveProperty<int>> index =
        std::make_shared<Platform::Reactive::ReactiveProperty<int>>(0);
};

// Member order matters: the initialisers of flows and busAsset are lambdas that read flow and bus,
// so those two must be declared first. The engine comes from a base class and therefore exists
// before them.
struct SceneFixture : Platform::Engine::Testing::EngineFixture, testing::Test {
    std::shared_ptr<FakeFlow> flow = std::make_shared<FakeFlow>();
    std::shared_ptr<OnboardingFlowContollerDictionaryReactiveAsset> flows = [this] {
        auto asset = std::make_shared<OnboardingFlowContollerDictionaryReactiveAsset>();
        asset->ResetValue();
        asset->SetValue(std::make_shared<OnboardingFlowControllerDictionary>(
            OnboardingFlowControllerDictionary::Map{{"intro", flow}}));
        return asset;
    }();
    std::shared_ptr<Halvex::Signals::SignalBus> bus = std::make_shared<Halvex::Signals::SignalBus>();
    std::shared_ptr<Halvex::Signals::SignalBusReactiveAsset> busAsset = [this] {
        auto asset = std::make_shared<Halvex::Signals::SignalBusReactiveAsset>();
        asset->ResetValue();
        asset->SetValue(bus);
        return asset;
    }();

    void Frame() { engine.Step(1.0f / 60); }
};

TEST_F(SceneFixture, AnObjectStaysHiddenUntilItsFlowCompletesAndThenForGood) {
    GameObject& object = engine.CreateGameObject("Reward");
    auto& component = object.AddComponent<ActivateObjectOnOnboardingFlowCompletion>();
    component.onboardingFlowControllers = flows;
    component.onboardingFlowKey = "intro";
    // The fields were set after AddComponent, which works because the component looks up its flow
    // at its start, during this frame.
    Frame();
    EXPECT_FALSE(object.ActiveSelf());

    flow->completed->SetValue(true);
    // No frame has run since SetValue: the object is shown from within the notification. The
    // component's own removal is checked after the next frame.
    EXPECT_TRUE(object.ActiveSelf());
    Frame();
    EXPECT_EQ(object.GetComponent<ActivateObjectOnOnboardingFlowCompletion>(), nullptr);
    // With no observer left, a later change of the flow cannot hide the object again.
    EXPECT_EQ(flow->completed->ObserverCount(), 0u);
}

TEST_F(SceneFixture, AnUnknownFlowIdFailsAtStart) {
    GameObject& object = engine.CreateGameObject("Reward");
    auto& component = object.AddComponent<ActivateObjectOnOnboardingFlowCompletion>();
    component.onboardingFlowControllers = flows;
    component.onboardingFlowKey = "missing";
    Frame();
    // The failure does not escape the frame but ends up in the log. This has to be an ASSERT,
    // because the next line reads element 0.
    ASSERT_EQ(log->Count(LogLevel::Exception), 1u);
    EXPECT_NE(log->Messages(LogLevel::Exception)[0].find("missing"), std::string::npos);
}

struct SignalFixture : SceneFixture {
    // Created inactive so that the component added below is not enabled before a test has finished
    // setting its fields. It must stay declared ahead of component, whose initialiser uses it.
    GameObject& holder = [this]() -> GameObject& {
        GameObject& created = engine.CreateGameObject("Holder");
        created.SetActive(false);
        return created;
    }();
    GameObject& first = engine.CreateGameObject("First");
    GameObject& second = engine.CreateGameObject("Second");
    EnableObjectOnOnboardingSignal& component = holder.AddComponent<EnableObjectOnOnboardingSignal>();

    SignalFixture() {
        component.onboardingFlowControllers = flows;
        component.signalBus = busAsset;
        component.signalKey = "arrow";
        component.objectsToEnable = {first, second};
    }
    void Fire(const std::string& key, bool isActive) {
        bus->Fire(EnableObjectOnOnboardingSignal::ObjectActivationSignal(key, isActive));
    }
};

TEST_F(SignalFixture, SignalsOfItsKeySwitchTheObjects) {
    holder.SetActive(true);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_FALSE(second.ActiveSelf());
    Fire("other", true);
    EXPECT_FALSE(first.ActiveSelf());
    Fire("arrow", true);
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_TRUE(second.ActiveSelf());
    Fire("arrow", false);
    EXPECT_FALSE(second.ActiveSelf());

    // A disabled holder no longer listens, so the signal that follows leaves the objects off.
    holder.SetActive(false);
    Fire("arrow", true);
    EXPECT_FALSE(first.ActiveSelf());
}

TEST_F(SignalFixture, TheFlowsCompletionTurnsTheObjectsOn) {
    component.isActiveByDefault = true;
    component.enableWhenFlowIsCompletedKey = "intro";
    holder.SetActive(true);
    EXPECT_TRUE(first.ActiveSelf());
    // The objects start on in this test, so they are switched off first; otherwise the effect of
    // the completion would not show.
    Fire("arrow", false);
    EXPECT_FALSE(first.ActiveSelf());
    flow->completed->SetValue(true);
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_TRUE(second.ActiveSelf());
}

TEST_F(SceneFixture, TheActiveHandlerShowsItsObjectWhileTheFlowIsIncomplete) {
    GameObject& root = engine.CreateGameObject("Root");
    // Root stays inactive until the presenter has its handler, flow id and asset, so it wakes with
    // complete data.
    root.SetActive(false);
    GameObject& target = root.CreateChild("Target");
    auto& handler = target.AddComponent<Halvex::ActiveAnimations::ActiveHandler>();
    auto& presenter = root.AddComponent<OnboardingFlowActiveHandler>();
    presenter.activeHandler = handler;
    presenter.requiredOnboardingFlow = "intro";
    // False reverses the rule: the target is shown while the flow is incomplete and hidden once it
    // completes.
    presenter.activateOnCompletion = false;
    presenter.Model()->SetAsset(flows);
    root.SetActive(true);
    Frame();
    EXPECT_TRUE(target.ActiveSelf());

    flow->completed->SetValue(true);
    Frame();
    EXPECT_FALSE(target.ActiveSelf());
    EXPECT_EQ(log->Count(LogLevel::Exception), 0u);
}

}  // namespace

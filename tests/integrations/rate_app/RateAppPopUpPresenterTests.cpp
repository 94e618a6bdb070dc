/*
 * Runs a RateAppPopUpPresenter inside an engine instance and checks which controller calls its
 * buttons produce. A recording controller sits in the reactive asset, the presenter is given that
 * asset and the button lists, and Invoke on a button stands for a click. The recorded strings then
 * show which controller received each click and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "integrations/rate_app/RateAppPopUpControllerReactiveAsset.h"
#include "integrations/rate_app/RateAppPopUpPresenter.h"
#include "platform/engine/Engine.h"

namespace Halvex::RateApp::Presentation {
namespace {

using Platform::Engine::Button;
using Platform::Engine::Handle;

// Only the three button actions are recorded. ShowPopUp does nothing and both queries answer true,
// so calls holds nothing but the results of clicks.
class RecordingController final : public IRateAppPopUpController {
public:
    Platform::Reactive::Event<bool>& OnRatePopUpClosed() override { return closed; }
    void ClosePopUp() override { calls.push_back("close"); }
    void DontShowPopUpAgain() override { calls.push_back("dont"); }
    void TriggerRateApp() override { calls.push_back("rate"); }
    void ShowPopUp() override {}
    bool CanShowPopUp() const override { return true; }
    bool IsPopUpLoaded() const override { return true; }

    std::vector<std::string> calls;
    Platform::Reactive::Event<bool> closed;
};

TEST(RateAppPopUpPresenterTest, WiresEachListWhileEnabledAndSkipsAbsentOnes) {
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    auto asset = std::make_shared<RateAppPopUpControllerReactiveAsset>();
    asset->ResetValue();
    auto first = std::make_shared<RecordingController>();
    asset->SetValue(first);

    Platform::Engine::GameObject& object = engine.CreateGameObject("RatePopUp");
    // The object stays inactive until the presenter has its asset and lists, so activation finds
    // them filled.
    object.SetActive(false);
    Button& rate = engine.CreateGameObject("Rate", &object).AddComponent<Button>();
    Button& close = engine.CreateGameObject("Close", &object).AddComponent<Button>();
    auto& presenter = object.AddComponent<RateAppPopUpPresenter>();
    presenter.controller = asset;
    // The second handle is empty and must be skipped without stopping the wiring of the first.
    presenter.rateButtons = {Handle<Button>(&rate), Handle<Button>()};
    presenter.closeButtons = {Handle<Button>(&close)};
    // No don't-show-again buttons at all.
    object.SetActive(true);

    rate.Invoke();
    close.Invoke();
    EXPECT_EQ(first->calls, (std::vector<std::string>{"rate", "close"}));

    // A click acts on the controller the asset holds at that moment.
    auto second = std::make_shared<RecordingController>();
    asset->SetValue(second);
    close.Invoke();
    EXPECT_EQ(second->calls, (std::vector<std::string>{"close"}));

    presenter.SetEnabled(false);
    // The disabled presenter ignores this click, so second keeps its one earlier entry.
    rate.Invoke();
    EXPECT_EQ(second->calls.size(), 1u);
}

}  // namespace
}  // namespace Halvex::RateApp::Presentation

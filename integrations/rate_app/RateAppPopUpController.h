#pragma once

#include <memory>

#include "core/preferences/PreferencesController.h"
#include "core/time/ITimeProvider.h"
#include "integrations/rate_app/INativeRateAppPopUpDialogProvider.h"
#include "integrations/rate_app/IRateAppPopUpController.h"
#include "platform/runtime/TimeSpan.h"
#include "scenes_ui/scene_management/ISceneLoader.h"

namespace Halvex::RateApp {

// The rate-the-app prompt over the player's preferences: never again once
// the player rated or asked not to be asked, and not before the cooldown
// has passed since the player last put it off ("APP_RATING_SKIPPED", kept
// as round-trip ISO 8601 text; the culture-formatted text of earlier
// versions still reads, and a stamp that reads as neither is a warning and
// counts as never skipped).
class RateAppPopUpController final : public IRateAppPopUpController {
public:
    enum class CloseReason { Later = 0, Rated = 1, DontShowAgain = 2 };

    static constexpr const char* appRatedPreferencesKey = "APP_RATED";
    static constexpr const char* appRatingSkippedPreferencesKey = "APP_RATING_SKIPPED";
    static constexpr const char* appRatingDontShowAgainPreferencesKey = "APP_RATING_DONT_SHOW_AGAIN";

    RateAppPopUpController(std::shared_ptr<Preferences::PreferencesController> preferencesController,
                           std::shared_ptr<INativeRateAppPopUpDialogProvider> nativeRateAppPopUpDialogProvider,
                           std::shared_ptr<SceneManagement::ISceneLoader> sceneLoader,
                           std::shared_ptr<const TimeProviders::ITimeProvider> timeProvider,
                           Platform::Runtime::TimeSpan skipCooldown);
    ~RateAppPopUpController() override;
    RateAppPopUpController(const RateAppPopUpController&) = delete;
    RateAppPopUpController& operator=(const RateAppPopUpController&) = delete;

    Platform::Reactive::Event<bool>& OnRatePopUpClosed() override { return onRatePopUpClosed; }
    void ClosePopUp() override { ClosePopUp(CloseReason::Later); }
    void DontShowPopUpAgain() override { ClosePopUp(CloseReason::DontShowAgain); }
    // Later and DontShowAgain record the moment; DontShowAgain and Rated
    // block the prompt for good and raise OnRatePopUpClosed. Then the pop-up
    // is closed. Any other value is an ArgumentOutOfRangeException and
    // changes nothing.
    void ClosePopUp(CloseReason closeReason);
    // Runs the native dialog without waiting for it; when it is over and the
    // pop-up is still open, closes it as Rated. A failing dialog leaves the
    // pop-up open (its error reaches the engine's log).
    void TriggerRateApp() override;
    // Opens the pop-up, whatever CanShowPopUp says.
    void ShowPopUp() override;
    bool CanShowPopUp() const override;
    bool IsPopUpLoaded() const override { return isPopUpLoaded; }

private:
    Platform::Tasks::Task<void> RateAfterNativeDialog();
    Platform::Runtime::DateTimeOffset SkippedAt() const;

    std::shared_ptr<INativeRateAppPopUpDialogProvider> nativeRateAppPopUpDialogProvider;
    std::shared_ptr<Preferences::PreferencesController> preferencesController;
    std::shared_ptr<SceneManagement::ISceneLoader> sceneLoader;
    std::shared_ptr<const TimeProviders::ITimeProvider> timeProvider;
    Platform::Runtime::TimeSpan skipCooldown;
    bool isPopUpLoaded = false;
    Platform::Reactive::Event<bool> onRatePopUpClosed;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Halvex::RateApp

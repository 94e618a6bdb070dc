/*
 * Decides from stored preferences whether the rating prompt may appear, and loads and unloads its
 * scene. Callers ask CanShowPopUp before ShowPopUp, which does not check by itself. The pop-up
 * then ends through ClosePopUp with a reason: each reason stores its answer first, and the two
 * final ones also raise the closed event. TriggerRateApp awaits the native dialog and closes as
 * rated, provided the controller and the pop-up are still there.
 */
#include "integrations/rate_app/RateAppPopUpController.h"

#include <string>
#include <utility>

#include "integrations/rate_app/SkipTimeText.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::RateApp {

using Platform::Runtime::DateTimeOffset;

RateAppPopUpController::RateAppPopUpController(
    std::shared_ptr<Preferences::PreferencesController> preferencesController,
    std::shared_ptr<INativeRateAppPopUpDialogProvider> nativeRateAppPopUpDialogProvider,
    std::shared_ptr<SceneManagement::ISceneLoader> sceneLoader,
    std::shared_ptr<const TimeProviders::ITimeProvider> timeProvider, Platform::Runtime::TimeSpan skipCooldown)
    : nativeRateAppPopUpDialogProvider(std::move(nativeRateAppPopUpDialogProvider)),
      preferencesController(std::move(preferencesController)),
      sceneLoader(std::move(sceneLoader)),
      timeProvider(std::move(timeProvider)),
      skipCooldown(skipCooldown) {
    if (!this->preferencesController) throw Platform::Runtime::ArgumentNullException("preferencesController");
    if (!this->nativeRateAppPopUpDialogProvider) {
        throw Platform::Runtime::ArgumentNullException("nativeRateAppPopUpDialogProvider");
    }
    if (!this->sceneLoader) throw Platform::Runtime::ArgumentNullException("sceneLoader");
    if (!this->timeProvider) throw Platform::Runtime::ArgumentNullException("timeProvider");
}

// A review still waiting on its dialog holds its own reference to this flag, so it can read it
// after the controller's members are gone.
RateAppPopUpController::~RateAppPopUpController() {
    *alive = false;
}

// A missing preference yields the formatted smallest moment, so never skipped and unreadable both
// end as MinValue, and only the unreadable one warns.
DateTimeOffset RateAppPopUpController::SkippedAt() const {
    const std::string stored =
        preferencesController
            ->GetString(appRatingSkippedPreferencesKey, SkipTimeText::Format(DateTimeOffset::MinValue()))
            ->Value();
    if (const auto moment = SkipTimeText::Parse(stored)) return *moment;
    if (Platform::Engine::Engine* engine = Platform::Engine::Engine::Current()) {
        engine->Log().Warning(std::string("The stored moment of \"") + appRatingSkippedPreferencesKey +
                              "\" cannot be read; the prompt counts as never put off");
    }
    return DateTimeOffset::MinValue();
}

// A rating or a refusal blocks the prompt for good, whatever the cooldown. Otherwise the wait is
// inclusive: put off at 10:00 with a cooldown of 24 hours, it is blocked at 9:59 the next day and
// allowed at 10:00.
bool RateAppPopUpController::CanShowPopUp() const {
    if (preferencesController->GetBool(appRatedPreferencesKey, false)->Value()) return false;
    if (preferencesController->GetBool(appRatingDontShowAgainPreferencesKey, false)->Value()) return false;
    // Compared as a difference, so the smallest stamp cannot underflow.
    return timeProvider->GetNow() - SkippedAt() >= skipCooldown;
}

void RateAppPopUpController::ShowPopUp() {
    SceneManagement::SceneLoaderExtensions::Load(*sceneLoader);
    isPopUpLoaded = true;
}

void RateAppPopUpController::ClosePopUp(CloseReason closeReason) {
    switch (closeReason) {
        case CloseReason::Later:
            // Later raises no event, because the prompt may come back after the cooldown.
            preferencesController->SetString(appRatingSkippedPreferencesKey,
                                             SkipTimeText::Format(timeProvider->GetNow()));
            break;
        case CloseReason::DontShowAgain:
            preferencesController->SetString(appRatingSkippedPreferencesKey,
                                             SkipTimeText::Format(timeProvider->GetNow()));
            // This flag alone keeps CanShowPopUp false; the skip moment stored above does not
            // extend or shorten that.
            preferencesController->SetBool(appRatingDontShowAgainPreferencesKey, true);
            // Raised before the scene is unloaded, so handlers run while isPopUpLoaded is still
            // true. The preferences are already written by then.
            onRatePopUpClosed.Raise(false);
            break;
        case CloseReason::Rated:
            preferencesController->SetBool(appRatedPreferencesKey, true);
            onRatePopUpClosed.Raise(true);
            break;
        default:
            // Thrown before the unload, so an unknown reason leaves the pop-up open and the
            // preferences unchanged.
            throw Platform::Runtime::ArgumentOutOfRangeException(
                "Specified argument was out of the range of valid values. (Parameter 'closeReason') Actual value was " +
                std::to_string(static_cast<int>(closeReason)) + ".");
    }
    sceneLoader->Unload();
    isPopUpLoaded = false;
}

void RateAppPopUpController::TriggerRateApp() {
    RateAfterNativeDialog().Forget();
}

Platform::Tasks::Task<void> RateAppPopUpController::RateAfterNativeDialog() {
    // The controller may be gone when the dialog is over.
    const std::shared_ptr<bool> stillHere = alive;
    Platform::Tasks::Task<void> dialog = nativeRateAppPopUpDialogProvider->Show();
    co_await dialog;
    // The flag is tested first because isPopUpLoaded is a member and may be read only while the
    // controller exists. If the pop-up was closed during the dialog, that earlier answer stands
    // and no rating is stored.
    if (*stillHere && isPopUpLoaded) ClosePopUp(CloseReason::Rated);
}

}  // namespace Halvex::RateApp

/*
 * Holds a completion source for each of the two gates: the Async methods create it and hand out
 * its task, and the Set methods complete it and unload the matching scene. Acceptance also passes
 * through the stored preference, which lets a later launch skip the pop-up.
 */
#include "services/terms_of_service/AcceptTermsOfServiceController.h"

#include <utility>

#include "platform/engine/persistence/Application.h"
#include "platform/engine/scenes/SceneSystem.h"

namespace Halvex::AcceptTermsOfService {

using Platform::Engine::Application;
using Platform::Engine::SceneSystem;

AcceptTermsOfServiceController::AcceptTermsOfServiceController(std::string acceptPopUpSceneName,
                                                               std::string iOSAppTrackingTransparencyPopUpSceneName)
    : acceptPopUpSceneName(std::move(acceptPopUpSceneName)),
      iOSAppTrackingTransparencyPopUpSceneName(std::move(iOSAppTrackingTransparencyPopUpSceneName)) {}

Platform::Tasks::Task<void> AcceptTermsOfServiceController::AcceptTermsOfServiceAsync() {
    // A new call replaces the source, so a later acceptance completes only the newest one. It
    // exists before the scene load is requested, so the pop-up's accept finds it.
    acceptTermsOfServiceTask.emplace();
    if (Application::Current().Preferences().GetInt(preferencesKey, 0) == 1) {
        acceptTermsOfServiceTask->TrySetResult();
    } else {
        SceneSystem::Current().LoadSceneAsync(acceptPopUpSceneName, Platform::Engine::LoadSceneMode::Additive);
    }
    return acceptTermsOfServiceTask->Task();
}

void AcceptTermsOfServiceController::SetTermsOfServiceAccepted() {
    // Stored before the gate opens, so code resumed by the task already reads 1.
    Application::Current().Preferences().SetInt(preferencesKey, 1);
    if (acceptTermsOfServiceTask) acceptTermsOfServiceTask->TrySetResult();
    SceneSystem::Current().UnloadSceneAsync(acceptPopUpSceneName);
}

Platform::Tasks::Task<void> AcceptTermsOfServiceController::DetermineAppTrackingAsync() {
    determineAppTrackingTask.emplace();
    determineAppTrackingTask->TrySetResult();
    return determineAppTrackingTask->Task();
}

void AcceptTermsOfServiceController::SetAppTrackingDetermined() {
    // Empty if DetermineAppTrackingAsync was never called; otherwise that call has already
    // completed it, and only the unload below has an effect.
    if (determineAppTrackingTask) determineAppTrackingTask->TrySetResult();
    SceneSystem::Current().UnloadSceneAsync(iOSAppTrackingTransparencyPopUpSceneName);
}

}  // namespace Halvex::AcceptTermsOfService

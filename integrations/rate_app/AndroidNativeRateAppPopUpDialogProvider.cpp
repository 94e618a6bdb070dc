/*
 * Runs the store review in two steps, requesting a review flow and then launching it with the
 * request's result. An error in either step is logged and the store page is opened instead, which
 * ends the flow. Show completes normally in both cases, so a caller awaiting it cannot tell a
 * review from a redirect.
 */
#include "integrations/rate_app/AndroidNativeRateAppPopUpDialogProvider.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/os/UrlOpener.h"
#include "platform/engine/persistence/Application.h"
#include "platform/tasks/Waits.h"

namespace Halvex::RateApp {

using Platform::Sdk::Review::ReviewErrorCode;

AndroidNativeRateAppPopUpDialogProvider::AndroidNativeRateAppPopUpDialogProvider()
    : reviewManager(std::make_shared<Platform::Sdk::Review::ReviewManager>()) {}

void AndroidNativeRateAppPopUpDialogProvider::RedirectToStore(const std::string& step, ReviewErrorCode error) {
    Platform::Engine::Engine::RequireCurrent().Log().Error(
        "Error while requesting " + step + ": " + Platform::Sdk::Review::ToString(error) + " redirecting to store");
    // The prefix ends at the query key, so an identifier of com.example.game makes the address end
    // in id=com.example.game.
    Platform::Engine::UrlOpener::Current().Open(std::string(storeUrlPrefix) +
                                                Platform::Engine::Application::Current().Identifier());
}

Platform::Tasks::Task<void> AndroidNativeRateAppPopUpDialogProvider::Show() {
    // The review manager outlives this flow even if the provider goes.
    const std::shared_ptr<Platform::Sdk::Review::ReviewManager> manager = reviewManager;

    const auto request = manager->RequestReviewFlow();
    Platform::Tasks::Task<void> requested = Platform::Tasks::ToTask(request);
    co_await requested;
    // Checked before the launch, because the request's result is what the launch takes as its
    // input.
    if (request->GetError() != ReviewErrorCode::NoError) {
        RedirectToStore("review flow", request->GetError());
        co_return;
    }

    const auto launch = manager->LaunchReviewFlow(request->GetResult());
    Platform::Tasks::Task<void> launched = Platform::Tasks::ToTask(launch);
    co_await launched;
    if (launch->GetError() != ReviewErrorCode::NoError) {
        RedirectToStore("launching flow", launch->GetError());
        co_return;
    }
    Platform::Engine::Engine::RequireCurrent().Log().Info("Android rate process finished");
}

}  // namespace Halvex::RateApp

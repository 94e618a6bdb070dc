#pragma once

#include <memory>
#include <string>

#include "integrations/rate_app/INativeRateAppPopUpDialogProvider.h"
#include "platform/sdk/review/ReviewManager.h"

namespace Halvex::RateApp {

// The store's in-app review, with the store's page of the game as the
// fallback for every review error (on the desktop, which has no store app,
// the page opens through the engine's link opener).
class AndroidNativeRateAppPopUpDialogProvider final : public INativeRateAppPopUpDialogProvider {
public:
    // The store's public page of an app, up to its query key.
    static constexpr const char* storeUrlPrefix = "https://play.google.com/store/apps/details?id=";

    // The review manager of the current engine's device.
    AndroidNativeRateAppPopUpDialogProvider();

    Platform::Tasks::Task<void> Show() override;

private:
    // Logs the failed step and opens the game's page in the store instead.
    static void RedirectToStore(const std::string& step, Platform::Sdk::Review::ReviewErrorCode error);

    std::shared_ptr<Platform::Sdk::Review::ReviewManager> reviewManager;
};

}  // namespace Halvex::RateApp

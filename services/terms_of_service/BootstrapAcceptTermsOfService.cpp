#include "services/terms_of_service/BootstrapAcceptTermsOfService.h"

#include <memory>

#include "services/terms_of_service/AcceptTermsOfServiceController.h"

namespace Halvex::Bootstrapping {

Platform::Tasks::Task<void> BootstrapAcceptTermsOfService::RunInternal(Platform::Tasks::CancellationToken) {
    using AcceptTermsOfService::AcceptTermsOfServiceController;
    auto controller = std::make_shared<AcceptTermsOfServiceController>(sceneName, AcceptIOSAppTrackingSceneName);
    Bind<AcceptTermsOfServiceController>(controller);
    Platform::Tasks::Task<void> accepted = controller->AcceptTermsOfServiceAsync();
    co_await accepted;
    Platform::Tasks::Task<void> tracking = controller->DetermineAppTrackingAsync();
    co_await tracking;
}

}  // namespace Halvex::Bootstrapping

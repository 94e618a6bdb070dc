#include "services/terms_of_service/BootstrapAcceptTermsOfService.h"

#include <memory>

#include "platform/runtime/Exceptions.h"
#include "services/terms_of_service/AcceptTermsOfServiceController.h"

namespace Halvex::Bootstrapping {

Platform::Tasks::Task<void> BootstrapAcceptTermsOfService::RunInternal(Platform::Tasks::CancellationToken) {
    using AcceptTermsOfService::AcceptTermsOfServiceController;
    // The container owns the controller; this frame must not, or a run left
    // waiting at the gate would keep itself alive through the controller's
    // pending acceptance.
    std::weak_ptr<AcceptTermsOfServiceController> weakController;
    Platform::Tasks::Task<void> accepted;
    {
        auto controller = std::make_shared<AcceptTermsOfServiceController>(sceneName, AcceptIOSAppTrackingSceneName);
        Bind<AcceptTermsOfServiceController>(controller);
        weakController = controller;
        accepted = controller->AcceptTermsOfServiceAsync();
    }
    co_await accepted;
    std::shared_ptr<AcceptTermsOfServiceController> controller = weakController.lock();
    if (!controller) throw Platform::Runtime::InvalidOperationException("The terms-of-service controller is gone");
    Platform::Tasks::Task<void> tracking = controller->DetermineAppTrackingAsync();
    controller.reset();
    co_await tracking;
}

}  // namespace Halvex::Bootstrapping

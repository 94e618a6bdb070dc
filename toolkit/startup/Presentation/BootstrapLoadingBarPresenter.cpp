#include "toolkit/startup/Presentation/BootstrapLoadingBarPresenter.h"

#include "platform/runtime/Exceptions.h"

namespace Halvex::Bootstrapping::Presentation {

void BootstrapLoadingBarPresenter::OnEnable() {
    if (!bootstrapper || !fillBar)
        throw Platform::Runtime::NullReferenceException(
            "BootstrapLoadingBarPresenter needs its bootstrapper and fillBar");
    // Each enable follows afresh; the previous following ended on disable, so
    // enables never stack subscriptions.
    following = fillBar->Model()->Set(bootstrapper->Progress());
}

void BootstrapLoadingBarPresenter::OnDisable() {
    if (following) following->Dispose();
    following = nullptr;
}

}  // namespace Halvex::Bootstrapping::Presentation

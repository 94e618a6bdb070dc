#pragma once

#include <string>

#include "core/bootstrapping/Bootstrapper.h"

namespace Halvex::Bootstrapping {

// The start-up step that waits until the player has accepted the terms of
// service (once, ever), then for the app-tracking decision. It binds the
// controller under its own type, which also fills the controller's asset for
// the pop-ups. It may wait for the player without bound, so it never times
// out.
class BootstrapAcceptTermsOfService final : public Bootstrapper {
public:
    static constexpr const char* AcceptIOSAppTrackingSceneName = "AcceptIOSAppTracking";

    explicit BootstrapAcceptTermsOfService(std::string sceneName) : sceneName(std::move(sceneName)) {}

    bool CanNeverTimeout() const override { return true; }

protected:
    Platform::Tasks::Task<void> RunInternal(Platform::Tasks::CancellationToken cancellationToken) override;

private:
    std::string sceneName;
};

}  // namespace Halvex::Bootstrapping

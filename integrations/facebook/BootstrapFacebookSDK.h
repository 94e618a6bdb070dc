#pragma once

#include <optional>

#include "core/bootstrapping/Bootstrapper.h"
#include "platform/assets/KindRegistry.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Halvex::SDKs::Facebook {

// The social SDK's start-up step: it initialises the SDK unless it is
// initialised already and, once it is, activates the app. An initialisation
// that did not succeed is logged ("Failed to Initialize the Facebook SDK")
// and the start-up goes on either way.
class BootstrapFacebookSDK final : public Halvex::Bootstrapping::Bootstrapper {
public:
    static constexpr const char* InitializationFailed = "Failed to Initialize the Facebook SDK";

protected:
    Platform::Tasks::Task<void> RunInternal(Platform::Tasks::CancellationToken cancellationToken) override;

private:
    std::optional<Platform::Tasks::TaskCompletionSource<>> taskCompletionSource;
};

// Registers "BootstrapFacebookSDK" (a step authored inline).
void RegisterFacebookKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::SDKs::Facebook

#pragma once

#include <memory>
#include <string>

#include "core/bootstrapping/Bootstrapper.h"

namespace Platform::Sdk::Ads {
class IAdMediationSdk;
}

namespace Halvex::MaxSDKAdapters {

// The start-up step of the ad-mediation SDK: gives it the key and the
// player's user id (the string bound under `userIdKey`), initialises it and
// completes when the SDK reports that it is ready (on the main thread,
// whatever thread reports it). Any failure on the way fails the step with
// "Could not initialize MAX Ad Provider: <message> \n <error type>", the
// cause inside. A cancelled start-up leaves it pending (its waiting run is
// let go, never resumed).
class BootstrapMaxSdk final : public Bootstrapping::Bootstrapper {
public:
    // `sdk` null: the current engine's stand-in, asked for when the step runs.
    BootstrapMaxSdk(std::string userIdKey, std::string sdkKey, Platform::Sdk::Ads::IAdMediationSdk* sdk = nullptr);

    const std::string& UserIdKey() const { return userIdKey; }

protected:
    Platform::Tasks::Task<void> RunInternal(Platform::Tasks::CancellationToken cancellationToken) override;

private:
    std::string userIdKey;
    std::string sdkKey;
    Platform::Sdk::Ads::IAdMediationSdk* sdk;
    std::shared_ptr<Platform::Runtime::IDisposable> cancellationRegistration;
};

}  // namespace Halvex::MaxSDKAdapters

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/Object.h"
#include "platform/sdk/attribution/AttributionSdk.h"

namespace Halvex::SDKs::Singular {

// Every send to the attribution SDK goes through here; while the device is
// a test device nothing reaches the SDK (no user id, event or revenue).
class SingularController final : public virtual Platform::Runtime::Object {
public:
    static constexpr const char* LOGIN_EVENT = "sngLogin";
    static constexpr const char* RATE_APP_EVENT = "sngRate";
    static constexpr const char* SUCCESS_ATTRIBUTE = "sngAttrSuccess";

    using Attributes = Platform::Sdk::Attribution::Attributes;

    // `sdk` null: the current engine's stand-in. It must outlive the
    // controller.
    explicit SingularController(Platform::Sdk::Attribution::AttributionSdk* sdk = nullptr);

    const std::string& DeviceId() const { return deviceId; }
    bool IsTestDevice() const { return isTestDevice; }

    void SetSingUserId(std::string_view uid);
    // Kept only; nothing sends it.
    void SetDeviceId(std::string id) { deviceId = std::move(id); }
    void SetIsTestDevice(bool value) { isTestDevice = value; }
    void SendLoginEvent(bool isSuccess);
    void SendRateAppEvent(bool isSuccess);
    // By name alone without attributes.
    void SendGenericEvent(std::string_view eventName, const std::optional<Attributes>& attributes);
    void SendAdRevenueEvent(std::string_view adNetwork, std::string_view currency, double revenue,
                            std::string_view adUnitId);

private:
    Platform::Sdk::Attribution::AttributionSdk& sdk;
    std::string deviceId;
    bool isTestDevice = false;
};

}  // namespace Halvex::SDKs::Singular

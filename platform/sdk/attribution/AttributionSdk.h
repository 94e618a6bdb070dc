#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/Component.h"

// Attribution SDK stand-in:
// `Platform::Sdk::Attribution::AttributionSdk::Of(engine)` (one per engine,
// attached on first use) stands for the install-attribution SDK: limited
// data sharing, initialisation, the custom user id, events by name with or
// without attributes, ad-revenue records. Everything it is told is kept in
// memory for tests to read; `ScriptInitializeFailure` makes the next
// initialisation throw. `AttributionSdkObject` is the SDK's scene component
// (a template object carries it). `AdvertisingIdBridge::Of(engine)` stands for
// the platform bridge that reads the device's advertising id: a desktop has
// none, so a read fails unless a test gives an id.

namespace Platform::Engine {
class Engine;
}

namespace Platform::Sdk::Attribution {

// An attribute's value, in its own type.
using AttributeValue = std::variant<bool, std::int32_t, std::int64_t, double, std::string>;
using Attributes = std::map<std::string, AttributeValue, std::less<>>;

class AttributionSdk {
public:
    struct SentEvent {
        std::string Name;
        // None: the event was sent by name alone.
        std::optional<Attributes> EventAttributes;
    };
    struct AdRevenue {
        std::string AdNetwork;
        std::string Currency;
        double Revenue = 0;
        std::string AdUnitId;
    };

    static AttributionSdk& Of(Engine::Engine& engine);
    // Of the current engine; InvalidOperationException when there is none.
    static AttributionSdk& Current();

    void LimitDataSharing(bool limit) { limitDataSharing = limit; }
    // InvalidOperationException, or the scripted failure.
    void Initialize();
    void SetCustomUserId(std::string userId) { customUserId = std::move(userId); }
    void Event(std::string_view name);
    void Event(std::string_view name, Attributes attributes);
    void AdRevenueEvent(AdRevenue revenue) { revenues.push_back(std::move(revenue)); }

    // --- What it was told ---
    std::optional<bool> DataSharingLimited() const { return limitDataSharing; }
    int InitializeCount() const { return initializeCount; }
    const std::optional<std::string>& CustomUserId() const { return customUserId; }
    const std::vector<SentEvent>& Events() const { return events; }
    const std::vector<AdRevenue>& AdRevenues() const { return revenues; }
    // SDK objects present in scenes now.
    int LiveObjects() const { return liveObjects; }

    // --- Scripting ---
    void ScriptInitializeFailure(std::exception_ptr error) { initializeFailure = std::move(error); }

private:
    friend class AttributionSdkObject;

    std::optional<bool> limitDataSharing;
    int initializeCount = 0;
    std::optional<std::string> customUserId;
    std::vector<SentEvent> events;
    std::vector<AdRevenue> revenues;
    std::exception_ptr initializeFailure;
    int liveObjects = 0;
};

// The SDK's scene component: its presence is what the SDK needs in a scene;
// the stand-in counts the live ones.
class AttributionSdkObject final : public Engine::Component {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool counted = false;
};

// The bridge to the platform's classes that yields the advertising id.
class AdvertisingIdBridge {
public:
    static AdvertisingIdBridge& Of(Engine::Engine& engine);
    static AdvertisingIdBridge& Current();

    // The id; throws when the device has none (always on a desktop unless
    // a test gave one).
    std::string GetAdvertisingId() const;
    // None: reading fails again.
    void SetAdvertisingId(std::optional<std::string> id) { advertisingId = std::move(id); }

private:
    std::optional<std::string> advertisingId;
};

}  // namespace Platform::Sdk::Attribution

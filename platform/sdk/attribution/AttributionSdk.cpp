/*
 * Keeps in memory what the attribution SDK is told, counts its live scene components and holds the
 * advertising id that can be read back. Both services are found on the engine or attached to it
 * through AttachedTo, so repeated calls share one state.
 */
#include "platform/sdk/attribution/AttributionSdk.h"

#include <memory>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Sdk::Attribution {

namespace {

template <class T>
T& AttachedTo(Engine::Engine& engine) {
    return engine.FindOrAttach<T>();
}

}  // namespace

AttributionSdk& AttributionSdk::Of(Engine::Engine& engine) {
    return AttachedTo<AttributionSdk>(engine);
}

AttributionSdk& AttributionSdk::Current() {
    return Of(Engine::Engine::RequireCurrent());
}

void AttributionSdk::Initialize() {
    // The exchange clears the scripted failure before throwing, so it hits one call only. That
    // call is not counted: after one scripted failure and two calls, the count is 1.
    if (std::exception_ptr failure = std::exchange(initializeFailure, nullptr)) std::rethrow_exception(failure);
    ++initializeCount;
}

void AttributionSdk::Event(std::string_view name) {
    // nullopt keeps an event sent by name alone distinct from one sent with an empty attribute
    // map.
    events.push_back({std::string(name), std::nullopt});
}

void AttributionSdk::Event(std::string_view name, Attributes attributes) {
    events.push_back({std::string(name), std::move(attributes)});
}

void AttributionSdkObject::Awake() {
    ++AttributionSdk::Current().liveObjects;
    counted = true;
}

void AttributionSdkObject::OnDestroy() {
    // Only an object that Awake counted may lower the count, and only once.
    if (!counted) return;
    counted = false;
    // Without a current engine the decrement is skipped, where AttributionSdk::Current would
    // throw.
    if (Engine::Engine* engine = Engine::Engine::Current()) --AttributionSdk::Of(*engine).liveObjects;
}

AdvertisingIdBridge& AdvertisingIdBridge::Of(Engine::Engine& engine) {
    return AttachedTo<AdvertisingIdBridge>(engine);
}

AdvertisingIdBridge& AdvertisingIdBridge::Current() {
    return Of(Engine::Engine::RequireCurrent());
}

std::string AdvertisingIdBridge::GetAdvertisingId() const {
    if (!advertisingId) {
        throw Runtime::InvalidOperationException("there is no Android activity to ask for the advertising id");
    }
    return *advertisingId;
}

}  // namespace Platform::Sdk::Attribution

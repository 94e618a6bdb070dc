/*
 * Ties a subscription on the event asset to the enabled state, with the stored registration as the
 * link that disabling cuts.
 */
#include "core/signals/EventAssetListener.h"

#include "platform/runtime/Exceptions.h"

namespace Halvex::EventAssets {

void EventAssetListener::OnEnable() {
    if (!eventAsset) throw Platform::Runtime::NullReferenceException("EventAssetListener has no eventAsset");
    registration = eventAsset->Subscribe([this] { OnEventRaisedInternal(); });
}

void EventAssetListener::OnDisable() {
    // Null when OnEnable threw for an absent asset.
    if (registration) {
        registration->Dispose();
        registration = nullptr;
    }
}

void EventAssetListener::OnEventRaisedInternal() {
    onEvent.Raise();
    onEventRaised.Raise();
}

}  // namespace Halvex::EventAssets

#pragma once

#include <memory>

#include "core/signals/ReadOnlyEventAsset.h"
#include "platform/engine/Component.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Event.h"

namespace Halvex::EventAssets {

// Listens to an event asset while enabled: each raise calls the
// editor-wired `onEvent` calls, then raises `onEventRaised` for code.
class EventAssetListener final : public Platform::Engine::Component {
public:
    // Editor-set.
    std::shared_ptr<EventAsset> eventAsset;
    // The editor-wired calls (target and operation pairs), in order.
    Platform::Reactive::Event<> onEvent;

    // Raised after `onEvent`; code subscribes here.
    Platform::Reactive::Event<>& OnEventRaised() { return onEventRaised; }

protected:
    // Subscribes the handler; NullReferenceException without `eventAsset`.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEventRaisedInternal();

    Platform::Reactive::Event<> onEventRaised;
    Platform::Reactive::DisposablePtr registration;
};

}  // namespace Halvex::EventAssets

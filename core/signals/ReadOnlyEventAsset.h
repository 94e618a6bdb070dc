#pragma once

#include <functional>
#include <utility>

#include "platform/assets/Asset.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Event.h"

namespace Halvex::EventAssets {

// An engine data asset that stands for one parameterless event. Scene objects
// raise it and listen to it through editor wiring.
class ReadOnlyEventAsset : public Platform::Assets::Asset {
public:
    // Adds a handler of the event; disposing the registration removes it.
    Platform::Reactive::DisposablePtr Subscribe(std::function<void()> handler) {
        return onEventRaised.Add(std::move(handler));
    }

    std::size_t HandlerCount() const { return onEventRaised.Count(); }

protected:
    ReadOnlyEventAsset() = default;

    // The handler list, for the asset that raises it.
    Platform::Reactive::Event<>& OnEventRaised() { return onEventRaised; }

private:
    Platform::Reactive::Event<> onEventRaised;
};

// The raisable form.
class EventAsset : public ReadOnlyEventAsset {
public:
    // Calls every handler in subscription order; without handlers nothing
    // happens.
    void Invoke() { OnEventRaised().Raise(); }
};

}  // namespace Halvex::EventAssets

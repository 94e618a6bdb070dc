#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/lifecycle/IInitializable.h"
#include "core/ticks/CompositeTickable.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/IDisposable.h"

namespace Platform::Engine {
class Engine;
}

namespace Halvex::Ticks {

// Drives the tick tree from the engine's frame loop: once initialized, every
// delivery of the engine's per-frame update stream ticks its own composite
// with the time multiplier's current value times the scaled frame time.
//
// A member's error is caught here and written to the engine's log as an
// exception, and ticking goes on the next frame: one failing member must not
// stop the simulation for the rest of the run. The composites it passed
// through stay marked as ticking, so changes made in the meantime wait and
// apply at the end of the next completed tick (see CompositeTickable).
class TickProvider final : public IInitializable, public Platform::Runtime::IDisposable {
public:
    using Member = CompositeTickable::Member;

    // A multiplier of 1.
    explicit TickProvider(std::span<const Member> tickables = {});
    TickProvider(std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<float>> timeMultiplier,
                 std::span<const Member> tickables);
    ~TickProvider() override;
    TickProvider(const TickProvider&) = delete;
    TickProvider& operator=(const TickProvider&) = delete;

    // Subscribes to the current engine's per-frame update stream (one
    // delivery per frame, in the update phase). A second call replaces the
    // first subscription, so Dispose always stops the ticking.
    void Initialize() override;
    // Ends the per-frame subscription; ticking stops.
    void Dispose() override;

    void Add(Member tickable);
    void Add(std::span<const Member> tickables);
    void Remove(const ITickable* tickable);
    void Remove(std::span<const Member> tickables);

    const CompositeTickable& Composite() const { return *compositeTickable; }
    const Platform::Reactive::IReadOnlyReactiveProperty<float>& TimeMultiplier() const { return *timeMultiplier; }

private:
    void OnUpdate();

    std::shared_ptr<CompositeTickable> compositeTickable;
    std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<float>> timeMultiplier;
    Platform::Reactive::DisposablePtr updateSubscription;
    Platform::Engine::Engine* engine = nullptr;
};

}  // namespace Halvex::Ticks

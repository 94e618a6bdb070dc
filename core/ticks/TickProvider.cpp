/*
 * Drives one composite from the engine's update stream, passing it scaled frame time. Initialize
 * stores the engine that OnUpdate reads and starts the updates; Dispose stops them but keeps the
 * members. Adding and removing go straight to the composite, which makes them wait during a tick,
 * and need no engine.
 */
#include "core/ticks/TickProvider.h"

#include <exception>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Ticks {

TickProvider::TickProvider(std::span<const Member> tickables)
    : TickProvider(std::make_shared<Platform::Reactive::ReactiveProperty<float>>(1.0f), tickables) {}

TickProvider::TickProvider(std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<float>> timeMultiplier,
                           std::span<const Member> tickables)
    : compositeTickable(std::make_shared<CompositeTickable>()), timeMultiplier(std::move(timeMultiplier)) {
    // The parameter has been moved from by now, so the check must read the field.
    if (!this->timeMultiplier) throw Platform::Runtime::ArgumentNullException("timeMultiplier");
    for (const Member& tickable : tickables) compositeTickable->Add(tickable);
}

TickProvider::~TickProvider() {
    // The update stream holds a handler that points here.
    if (updateSubscription) updateSubscription->Dispose();
}

void TickProvider::Initialize() {
    engine = &Platform::Engine::Engine::RequireCurrent();
    // Without this, a second Initialize would leave two handlers and tick the composite twice per
    // update.
    if (updateSubscription) updateSubscription->Dispose();
    updateSubscription = engine->EveryUpdate().Subscribe([this] { OnUpdate(); });
}

void TickProvider::Dispose() {
    if (updateSubscription) updateSubscription->Dispose();
}

void TickProvider::OnUpdate() {
    // Read on every update, so a changed multiplier counts from the next one: 0.5 with a 0.02 s
    // frame gives 0.01 s. At zero the members are still ticked.
    const float deltaTime = timeMultiplier->Value() * engine->Time().DeltaTime();
    try {
        compositeTickable->Tick(deltaTime);
    } catch (...) {
        // Caught here so that a member's error does not escape into the update stream.
        engine->Log().Exception(std::current_exception(), this);
    }
}

void TickProvider::Add(Member tickable) {
    compositeTickable->Add(std::move(tickable));
}

void TickProvider::Add(std::span<const Member> tickables) {
    for (const Member& tickable : tickables) compositeTickable->Add(tickable);
}

void TickProvider::Remove(const ITickable* tickable) {
    compositeTickable->Remove(tickable);
}

void TickProvider::Remove(std::span<const Member> tickables) {
    for (const Member& tickable : tickables) compositeTickable->Remove(tickable);
}

}  // namespace Halvex::Ticks

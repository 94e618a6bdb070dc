/*
 * Keeps the list of tweens and steps it once per frame while it is not empty. Add schedules the
 * waiter, Step advances the roots, then Sweep drops ended and nested ones, and the waiter is
 * unscheduled when nothing is left. The stepping flag makes a KillAll from a callback leave the
 * erasing to Step, since erasing mid-pass would shift the indexes.
 */
#include "platform/tweening/TweenRunner.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace Platform::Tweening {

TweenRunner::TweenRunner(Engine::Engine& engine) : engine(engine) {}

TweenRunner::~TweenRunner() {
    AbandonAll();
}

TweenRunner& TweenRunner::Of(Engine::Engine& engine) {
    if (TweenRunner* found = engine.Find<TweenRunner>()) return *found;
    auto created = std::make_shared<TweenRunner>(engine);
    TweenRunner& runner = *created;
    engine.Attach<TweenRunner>(std::move(created));
    return runner;
}

void TweenRunner::Add(std::shared_ptr<detail::TweenCore> tween) {
    tweens.push_back(std::move(tween));
    if (!waiter.IsScheduled()) engine.Schedule(waiter, Engine::FramePhase::Update);
}

std::size_t TweenRunner::ActiveCount() const {
    // A tween placed in a sequence was first added here and may stay listed until the next sweep,
    // so nested ones are left out.
    return static_cast<std::size_t>(std::count_if(
        tweens.begin(), tweens.end(), [](const auto& tween) { return tween->IsActive() && !tween->IsNested(); }));
}

void TweenRunner::KillAll() {
    // By index: a kill releases awaiters, which may start new tweens.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        if (!tweens[i]->IsNested()) tweens[i]->Kill();
    }
    if (!stepping) Sweep();
}

void TweenRunner::Step(const Engine::EngineTime& time) {
    const std::int64_t frame = time.FrameCount();
    const double delta = time.DeltaTime();
    stepping = true;
    // By index and re-reading the size: callbacks may add tweens (they wait
    // for the next frame) and may kill any tween.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        // Points to the tween itself, not to its slot, because a callback that adds tweens can
        // reallocate the vector.
        detail::TweenCore* tween = tweens[i].get();
        if (!tween->IsActive() || tween->IsNested() || tween->CreatedFrame() == frame) continue;
        tween->Advance(delta);
    }
    stepping = false;
    Sweep();
    if (tweens.empty()) waiter.Unschedule();
}

void TweenRunner::Sweep() {
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsActive() || tween->IsNested(); });
}

void TweenRunner::AbandonAll() {
    waiter.Unschedule();
    // The loop walks a local list, so code run by dropping callbacks cannot change it underfoot.
    auto leaving = std::move(tweens);
    tweens.clear();
    for (auto& tween : leaving) tween->Abandon();
}

}  // namespace Platform::Tweening

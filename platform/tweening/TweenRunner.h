#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/FrameWaiter.h"
#include "platform/tweening/TweenCore.h"

namespace Platform::Engine {
class Engine;
}

namespace Platform::Tweening {

// Steps every running tween once per frame, in the update phase, by the
// frame's scaled time: a time scale of 0 holds them. One per engine, attached
// to it on first use; it waits in the update queue only while it has tweens,
// so an idle engine pays nothing.
//
// A tween is not stepped in the frame in which it was made (the frame loop's
// rule for every wait in seconds), so a tween of d seconds made in frame n
// with frames of d/k seconds ends at the update of frame n + k.
//
// Cost: the tweens are a vector of shared pointers stepped by index; ended
// ones are swept out after the pass. A frame allocates nothing.
class TweenRunner {
public:
    explicit TweenRunner(Engine::Engine& engine);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    static TweenRunner& Of(Engine::Engine& engine);

    Engine::Engine& GetEngine() const { return engine; }

    // Starts stepping a root tween or sequence from the next frame.
    void Add(std::shared_ptr<detail::TweenCore> tween);

    // The root tweens and sequences still running.
    std::size_t ActiveCount() const;
    // Kills every running tween (none completes).
    void KillAll();

private:
    class Waiter final : public Engine::FrameWaiter {
    public:
        explicit Waiter(TweenRunner& runner) : runner(runner) {}
        void OnFrame(const Engine::EngineTime& time) override { runner.Step(time); }
        void OnEngineDestroyed() override { runner.AbandonAll(); }

    private:
        TweenRunner& runner;
    };

    void Step(const Engine::EngineTime& time);
    void Sweep();
    void AbandonAll();

    Engine::Engine& engine;
    Waiter waiter{*this};
    std::vector<std::shared_ptr<detail::TweenCore>> tweens;
    bool stepping = false;
};

}  // namespace Platform::Tweening

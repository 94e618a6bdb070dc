#pragma once

#include <memory>
#include <vector>

#include "platform/engine/FrameWaiter.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

namespace Platform::Engine {

class Component;
class Engine;
class GameObject;

// Drives one started routine on the frame loop: steps it, waits for what it
// yields, runs nested routines in its place (a nested routine starts at once
// and its parent goes on in the step in which it ends).
class RoutineRunner final : public FrameWaiter, public std::enable_shared_from_this<RoutineRunner> {
public:
    RoutineRunner(Engine& engine, GameObject& object, const Component* owner, Routine routine);

    static RoutineHandle Start(Engine& engine, GameObject& object, const Component* owner, Routine routine);

    bool IsRunning() const { return !finished; }
    const Component* Owner() const { return owner; }
    void Stop();

    void OnFrame(const EngineTime& time) override;

private:
    void Step();
    void WaitFor(const RoutineYield& yield);
    void Finish();

    Engine& engine;
    GameObject* object;
    const Component* owner;
    std::vector<Routine> stack;
    RoutineYield::Kind waiting = RoutineYield::Kind::NextFrame;
    float seconds = 0;
    double elapsed = 0;  // double: a float sum of frame times drifts over long waits
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

}  // namespace Platform::Engine

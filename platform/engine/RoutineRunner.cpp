/*
 * Runs a started coroutine step by step and parks it on the engine's frame phases in between.
 * Start performs the first step inside the call; after that OnFrame decides whether the current
 * wait is over, Step resumes the innermost routine on the stack, and WaitFor schedules the runner
 * for what was yielded. The game object's list holds the runner by shared pointer while handles
 * hold it weakly, so a handle that outlives its runner reports not running. Every ending goes
 * through Finish.
 */
#include "platform/engine/RoutineRunner.h"

#include <exception>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace Platform::Engine {

bool RoutineHandle::IsRunning() const {
    auto live = runner.lock();
    return live && live->IsRunning();
}

void RoutineHandle::Stop() const {
    if (auto live = runner.lock()) live->Stop();
}

RoutineRunner::RoutineRunner(Engine& engine, GameObject& object, const Component* owner, Routine routine)
    : engine(engine), object(&object), owner(owner) {
    stack.push_back(std::move(routine));
}

RoutineHandle RoutineRunner::Start(Engine& engine, GameObject& object, const Component* owner, Routine routine) {
    if (!routine.IsValid()) return {};
    if (!object.ActiveInHierarchy()) {
        engine.Log().Error("A routine could not be started because the game object '" + object.Name() +
                               "' is inactive in the hierarchy",
                           owner != nullptr ? static_cast<const Runtime::Object*>(owner) : &object);
        return {};
    }
    auto runner = std::make_shared<RoutineRunner>(engine, object, owner, std::move(routine));
    // The runner is listed before its first step because that step may already end it, and Finish
    // then takes it off the list. The returned handle is still non-empty in that case but no
    // longer running.
    object.routines.push_back(runner);
    RoutineHandle handle(runner);
    runner->Step();
    return handle;
}

void RoutineRunner::Stop() {
    if (finished) return;
    // A coroutine must not be destroyed while it is executing, so a stop from inside a step only
    // leaves a flag for Step to see once MoveNext returns.
    if (running) {
        stopRequested = true;
        return;
    }
    Finish();
}

void RoutineRunner::Finish() {
    if (finished) return;
    // ForgetRoutine may release the object's shared pointer, so this one keeps the runner alive to
    // the end of the call. Setting finished first makes a Stop call from a destructor run by
    // stack.clear() return at once.
    auto keep = shared_from_this();
    finished = true;
    Unschedule();
    stack.clear();
    object->ForgetRoutine(this);
}

void RoutineRunner::Step() {
    auto keep = shared_from_this();
    running = true;
    for (;;) {
        bool more = false;
        try {
            more = stack.back().MoveNext();
        } catch (...) {
            // An error in a nested routine ends the whole stack; it is not rethrown into the
            // parent.
            engine.Log().Unhandled(std::current_exception(),
                                   owner != nullptr ? static_cast<const Runtime::Object*>(owner) : object);
            running = false;
            Finish();
            return;
        }
        if (stopRequested) break;
        if (!more) {
            stack.pop_back();
            if (stack.empty()) break;
            continue;  // the parent goes on at once
        }
        const RoutineYield& yield = stack.back().Current();
        if (yield.GetKind() == RoutineYield::Kind::Nested) {
            // Taking the nested routine out of the parent's promise keeps the parent's next
            // MoveNext from destroying it. An empty one is not pushed, so the parent resumes at
            // once.
            Routine nested = stack.back().TakeNested();
            if (nested.IsValid()) stack.push_back(std::move(nested));
            continue;
        }
        running = false;
        WaitFor(yield);
        return;
    }
    running = false;
    Finish();
}

void RoutineRunner::WaitFor(const RoutineYield& yield) {
    waiting = yield.GetKind();
    // A yield on frame 10 asks for the update of frame 11, even when the step ran in frame 10's
    // own update.
    const std::int64_t nextFrame = engine.Time().FrameCount() + 1;
    switch (waiting) {
        case RoutineYield::Kind::NextFrame:
            engine.ScheduleAt(*this, FramePhase::Update, nextFrame);
            break;
        case RoutineYield::Kind::EndOfFrame:
            engine.Schedule(*this, FramePhase::LastPostLateUpdate);
            break;
        case RoutineYield::Kind::Seconds:
        case RoutineYield::Kind::RealtimeSeconds:
            seconds = yield.Seconds();
            elapsed = 0;
            engine.ScheduleAt(*this, FramePhase::Update, nextFrame);
            break;
        case RoutineYield::Kind::Until:
        case RoutineYield::Kind::Operation:
        case RoutineYield::Kind::Nested:
            engine.Schedule(*this, FramePhase::Update);
            break;
    }
}

void RoutineRunner::OnFrame(const EngineTime& time) {
    bool done = true;
    switch (waiting) {
        case RoutineYield::Kind::Seconds:
            // With Seconds at 0.5 and frames of 0.2, the sum goes 0.2, 0.4, 0.6 and the wait ends
            // on the third update.
            elapsed += time.DeltaTime();
            done = elapsed >= seconds;
            break;
        case RoutineYield::Kind::RealtimeSeconds:
            elapsed += time.UnscaledDeltaTime();
            done = elapsed >= seconds;
            break;
        case RoutineYield::Kind::Until: {
            const auto& predicate = stack.back().Current().Predicate();
            try {
                // An empty predicate counts as met.
                done = !predicate || predicate();
            } catch (...) {
                engine.Log().Unhandled(std::current_exception(),
                                       owner != nullptr ? static_cast<const Runtime::Object*>(owner) : object);
                Finish();
                return;
            }
            break;
        }
        case RoutineYield::Kind::Operation: {
            const auto& operation = stack.back().Current().Operation();
            done = !operation || operation->IsDone();
            break;
        }
        default:
            break;
    }
    if (!done) return;
    // Must come before Step, whose WaitFor schedules the next wait; unscheduling afterwards would
    // cancel it.
    Unschedule();
    Step();
}

}  // namespace Platform::Engine

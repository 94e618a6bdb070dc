#pragma once

#include <functional>
#include <memory>

#include "platform/engine/FramePhase.h"
#include "platform/engine/IAsyncOperation.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TimeScale.h"

// Waits on the frame loop of the current engine (Engine::Current(); each
// throws InvalidOperationException when there is none). Each takes an
// optional token: when its cancellation is requested the wait ends at once,
// inside Cancel, with OperationCanceledException; a token already canceled
// gives a canceled task without waiting. Waits of one phase end in the order
// they began.
namespace Platform::Tasks {

// Game time (or real time with TimeScale::Ignored), counted at `phase`: the frame
// in which the delay starts is not counted, and it completes at the first
// occurrence of the phase at which the frame times accumulated since then
// reach `seconds`. A delay of 0 or less therefore ends in the next frame. With
// a time scale of 0 a scaled delay holds; an unscaled one goes on.
// Throws ArgumentOutOfRangeException for NaN.
Task<void> Delay(float seconds, TimeScale timeScale = TimeScale::Applied,
                 Engine::FramePhase phase = Engine::FramePhase::Update, CancellationToken token = {});
Task<void> Delay(Runtime::TimeSpan delay, TimeScale timeScale = TimeScale::Applied,
                 Engine::FramePhase phase = Engine::FramePhase::Update, CancellationToken token = {});
Task<void> Delay(float seconds, CancellationToken token);
Task<void> Delay(Runtime::TimeSpan delay, CancellationToken token);

// The phase of the frame `frames` frames after the current one (0 or less:
// completed at once).
Task<void> DelayFrame(int frames, Engine::FramePhase phase = Engine::FramePhase::Update, CancellationToken token = {});
// The phase of the next frame, wherever in this frame it is called from.
Task<void> NextFrame(Engine::FramePhase phase = Engine::FramePhase::Update, CancellationToken token = {});
// The next occurrence of the phase: later in this frame when the phase is
// still to come, else in the next frame (from inside the phase itself too).
Task<void> Yield(Engine::FramePhase phase = Engine::FramePhase::Update, CancellationToken token = {});

// Asked once per frame at the phase, from its next occurrence on (not at the
// call), until it is true / false. A predicate that throws fails the task.
Task<void> WaitUntil(std::function<bool()> predicate, Engine::FramePhase phase = Engine::FramePhase::Update,
                     CancellationToken token = {});
Task<void> WaitWhile(std::function<bool()> predicate, Engine::FramePhase phase = Engine::FramePhase::Update,
                     CancellationToken token = {});

// An engine operation as a task: completed at once when it is already done,
// else polled at the phase once per frame; fails with the operation's error.
Task<void> ToTask(std::shared_ptr<Engine::IAsyncOperation> operation,
                  Engine::FramePhase phase = Engine::FramePhase::Update, CancellationToken token = {});

}  // namespace Platform::Tasks

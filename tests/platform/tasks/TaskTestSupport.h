#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTime.h"
#include "platform/engine/FrameWaiter.h"
#include "platform/tasks/Task.h"

namespace Platform::Tasks::Testing {

struct EngineFixture {
    Engine::Engine engine{Engine::EngineSettings{.LogToStandardError = false}};
    std::shared_ptr<Engine::CaptureLogSink> log = [this] {
        auto sink = std::make_shared<Engine::CaptureLogSink>();
        engine.Log().AddSink(sink);
        return sink;
    }();

    void Steps(int count, float delta = 0.1f) {
        for (int i = 0; i < count; ++i) engine.Step(delta);
    }
    std::int64_t Frame() const { return engine.Time().FrameCount(); }
};

// Runs an action once at the phase it is scheduled for, so a test can act
// from inside a given point of the frame.
class AtPhase final : public Engine::FrameWaiter {
public:
    explicit AtPhase(std::function<void()> action) : action(std::move(action)) {}
    void OnFrame(const Engine::EngineTime&) override {
        Unschedule();
        action();
    }

private:
    std::function<void()> action;
};

// Awaits a task and keeps what became of it, for tests to read: the frame in
// which the await returned and the message of its error.
struct Outcome {
    bool done = false;
    std::int64_t frame = -1;
    std::string error;
    bool canceled = false;
};

template <class T>
Task<void> Observe(Task<T> task, Outcome& outcome) {
    try {
        co_await task;
    } catch (const Runtime::OperationCanceledException& e) {
        outcome.canceled = true;
        outcome.error = e.what();
    } catch (const std::exception& e) {
        outcome.error = e.what();
    }
    outcome.done = true;
    outcome.frame = Engine::Engine::Current()->Time().FrameCount();
}

}  // namespace Platform::Tasks::Testing

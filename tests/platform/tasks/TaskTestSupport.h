#pragma once

#include <exception>
#include <memory>
#include <string>

#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"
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

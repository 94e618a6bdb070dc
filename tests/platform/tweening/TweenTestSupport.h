#pragma once

#include <memory>

#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"

namespace Platform::Tweening::Testing {

// A fresh engine per test whose log is captured, stepped with chosen frame
// times.
struct TweenFixture {
    Engine::Engine engine{Engine::EngineSettings{.LogToStandardError = false}};
    std::shared_ptr<Engine::CaptureLogSink> log = [this] {
        auto sink = std::make_shared<Engine::CaptureLogSink>();
        engine.Log().AddSink(sink);
        return sink;
    }();

    void Steps(int count, float delta) {
        for (int i = 0; i < count; ++i) engine.Step(delta);
    }
};

}  // namespace Platform::Tweening::Testing

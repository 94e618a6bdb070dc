#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"

namespace Platform::Engine::Testing {

// A fresh engine per test whose log is captured instead of printed.
struct EngineFixture {
    Engine engine{EngineSettings{.LogToStandardError = false}};
    std::shared_ptr<CaptureLogSink> log = [this] {
        auto sink = std::make_shared<CaptureLogSink>();
        engine.Log().AddSink(sink);
        return sink;
    }();
};

// A component that writes each hook it receives to a shared journal.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string tag) : journal(journal), tag(std::move(tag)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const char* hook) { journal.push_back(tag + "." + hook); }

    std::vector<std::string>& journal;
    std::string tag;
};

// Runs a callback once at a phase.
class OnceWaiter final : public FrameWaiter {
public:
    explicit OnceWaiter(std::function<void()> action) : action(std::move(action)) {}
    void OnFrame(const EngineTime&) override {
        Unschedule();
        action();
    }

private:
    std::function<void()> action;
};

}  // namespace Platform::Engine::Testing

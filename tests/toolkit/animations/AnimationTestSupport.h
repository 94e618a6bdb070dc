#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Routine.h"
#include "toolkit/animations/SerializableAnimation.h"

namespace Halvex::Animations::Testing {

// An animation that takes a fixed number of frames and writes what it is
// asked to do to a journal.
class FramesAnimation final : public SerializableAnimation {
public:
    FramesAnimation(int frames, std::vector<std::string>& journal, std::string tag)
        : frames(frames), journal(journal), tag(std::move(tag)) {}

    Platform::Engine::Routine Play(std::function<void()> onComplete) override {
        return Run(frames, std::move(onComplete));
    }
    void Skip() override { journal.push_back(tag + ".skip"); }
    void Reset() override { journal.push_back(tag + ".reset"); }

private:
    Platform::Engine::Routine Run(int count, std::function<void()> onComplete) {
        journal.push_back(tag + ".play");
        for (int i = 0; i < count; ++i) co_yield nullptr;
        journal.push_back(tag + ".end");
        if (onComplete) onComplete();
    }

    int frames;
    std::vector<std::string>& journal;
    std::string tag;
};

}  // namespace Halvex::Animations::Testing

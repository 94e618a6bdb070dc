#include "platform/sdk/social/SocialSdk.h"

#include <memory>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

namespace Platform::Sdk::Social {

namespace {

// The SDK answers on the frame loop; the stand-in outlives the wait, since
// both live as long as the engine.
Tasks::Task<void> CompleteLater(int frames, std::function<void()> complete) {
    Tasks::Task<void> wait = Tasks::DelayFrame(frames);
    co_await wait;
    complete();
}

}  // namespace

SocialSdk& SocialSdk::Of(Engine::Engine& engine) {
    return engine.FindOrAttach<SocialSdk>();
}

SocialSdk& SocialSdk::Current() {
    return Of(Engine::Engine::RequireCurrent());
}

void SocialSdk::Init(std::function<void()> onInitComplete) {
    ++initCount;
    std::function<void()> complete = [this, callback = std::move(onInitComplete)] {
        if (initSucceeds) initialized = true;
        if (callback) callback();
    };
    if (frames <= 0) {
        complete();
        return;
    }
    CompleteLater(frames, std::move(complete)).Forget();
}

}  // namespace Platform::Sdk::Social

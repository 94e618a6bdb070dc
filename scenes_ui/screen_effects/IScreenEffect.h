#pragma once

#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Object.h"
#include "platform/tasks/Task.h"

namespace Halvex::ScreenEffects {

// A named full-screen effect that game code starts and may wait for; players
// in a scene watch IsPlaying, show the effect and mark it completed.
class IScreenEffect : public virtual Platform::Runtime::Object {
public:
    // InvalidOperationException while it is already playing.
    virtual Platform::Tasks::Task<void> Play() = 0;
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsPlaying() const = 0;
    virtual void MarkAsCompleted() = 0;
};

}  // namespace Halvex::ScreenEffects

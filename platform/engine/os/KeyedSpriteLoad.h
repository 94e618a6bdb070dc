#pragma once

#include <cstdint>
#include <exception>
#include <memory>

#include "platform/engine/IAsyncOperation.h"
#include "platform/engine/ui/Sprite.h"

namespace Platform::Engine {

class Engine;

// One asynchronous load of a sprite by key (KeyedSpriteLoader). Routines
// yield it to wait. The asset stays loaded for its holder until Release;
// a released load reads as done with no sprite.
class KeyedSpriteLoad final : public IAsyncOperation {
public:
    KeyedSpriteLoad(const Engine& engine, std::int64_t readyFrame, SpritePtr sprite, std::exception_ptr error,
                    std::shared_ptr<int> liveLoads);
    ~KeyedSpriteLoad() override;
    KeyedSpriteLoad(const KeyedSpriteLoad&) = delete;
    KeyedSpriteLoad& operator=(const KeyedSpriteLoad&) = delete;

    bool IsDone() const override;
    std::exception_ptr Error() const override { return IsDone() ? error : nullptr; }
    // The sprite once done; null before, on a failed load and once released.
    SpritePtr Result() const { return IsDone() && !released ? sprite : nullptr; }

    // Lets the asset go; a second call does nothing.
    void Release();
    bool IsReleased() const { return released; }

private:
    const Engine& engine;
    std::int64_t readyFrame;
    SpritePtr sprite;
    std::exception_ptr error;
    std::shared_ptr<int> liveLoads;
    bool released = false;
};

}  // namespace Platform::Engine

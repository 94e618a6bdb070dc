/*
 * Counts itself in a shared counter from construction until its first Release, and tells whether
 * it is done by comparing the engine's frame count with a frame fixed at construction.
 */
#include "platform/engine/os/KeyedSpriteLoad.h"

#include <utility>

#include "platform/engine/Engine.h"

namespace Platform::Engine {

KeyedSpriteLoad::KeyedSpriteLoad(const Engine& engine, std::int64_t readyFrame, SpritePtr sprite,
                                 std::exception_ptr error, std::shared_ptr<int> liveLoads)
    : engine(engine),
      readyFrame(readyFrame),
      sprite(std::move(sprite)),
      error(std::move(error)),
      liveLoads(std::move(liveLoads)) {
    // The member is named explicitly because the parameter of the same name was moved from and is
    // null.
    ++*this->liveLoads;
}

KeyedSpriteLoad::~KeyedSpriteLoad() {
    // A load dropped without Release still gives its asset back.
    Release();
}

bool KeyedSpriteLoad::IsDone() const {
    return released || engine.Time().FrameCount() >= readyFrame;
}

void KeyedSpriteLoad::Release() {
    if (released) return;
    released = true;
    --*liveLoads;
}

}  // namespace Platform::Engine

#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/os/KeyedSpriteLoad.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/runtime/Object.h"

namespace Platform::Engine {

class Engine;

// The engine's loader of sprites by key. One per engine, attached on first
// use. A key is a boxed string (Box<std::string>) or any other object, found
// by identity; the project registers what each key stands for. A load
// completes `LoadFrames` frames after it was asked for (1 by default), at the
// frame's start, so it is never done within the frame that asked; an unknown
// key completes the same way with no sprite and a KeyNotFoundException.
class KeyedSpriteLoader final {
public:
    static KeyedSpriteLoader& Of(Engine& engine);

    explicit KeyedSpriteLoader(Engine& engine) : engine(engine) {}

    void Add(std::string key, SpritePtr sprite);
    void Add(Runtime::ObjectPtr key, SpritePtr sprite);

    // ArgumentNullException for a null key.
    std::shared_ptr<KeyedSpriteLoad> LoadSpriteAsync(const Runtime::ObjectPtr& key);

    int LoadFrames() const { return loadFrames; }
    // At least 1.
    void SetLoadFrames(int frames) { loadFrames = frames < 1 ? 1 : frames; }

    // Loads asked for and not yet released.
    int LiveLoads() const { return *liveLoads; }

private:
    Engine& engine;
    std::map<std::string, SpritePtr, std::less<>> byText;
    std::map<const Runtime::Object*, std::pair<Runtime::ObjectPtr, SpritePtr>> byIdentity;
    int loadFrames = 1;
    std::shared_ptr<int> liveLoads = std::make_shared<int>(0);
};

}  // namespace Platform::Engine

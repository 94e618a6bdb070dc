/*
 * Resolves a key to a sprite at once, but hands the outcome back as a load that becomes readable
 * some frames later. Boxed strings are looked up by their text, other objects by address, and
 * adding a key again replaces its sprite.
 */
#include "platform/engine/os/KeyedSpriteLoader.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Engine {

KeyedSpriteLoader& KeyedSpriteLoader::Of(Engine& engine) {
    if (KeyedSpriteLoader* found = engine.Find<KeyedSpriteLoader>()) return *found;
    auto created = std::make_shared<KeyedSpriteLoader>(engine);
    KeyedSpriteLoader& result = *created;
    engine.Attach<KeyedSpriteLoader>(std::move(created));
    return result;
}

void KeyedSpriteLoader::Add(std::string key, SpritePtr sprite) {
    byText.insert_or_assign(std::move(key), std::move(sprite));
}

void KeyedSpriteLoader::Add(Runtime::ObjectPtr key, SpritePtr sprite) {
    if (!key) throw Runtime::ArgumentNullException("A sprite key may not be null");
    const Runtime::Object* identity = key.get();
    // The entry holds the key as well, so its address cannot be reused by another object while it
    // is registered.
    byIdentity.insert_or_assign(identity, std::make_pair(std::move(key), std::move(sprite)));
}

std::shared_ptr<KeyedSpriteLoad> KeyedSpriteLoader::LoadSpriteAsync(const Runtime::ObjectPtr& key) {
    if (!key) throw Runtime::ArgumentNullException("A sprite key may not be null");
    SpritePtr sprite;
    bool found = false;
    std::string shown;
    if (const auto* text = dynamic_cast<const Runtime::Box<std::string>*>(key.get())) {
        shown = text->Value;
        if (auto entry = byText.find(text->Value); entry != byText.end()) {
            sprite = entry->second;
            found = true;
        }
    } else if (auto entry = byIdentity.find(key.get()); entry != byIdentity.end()) {
        sprite = entry->second.second;
        found = true;
    } else {
        shown = "an object key";
    }
    std::exception_ptr error;
    // An unknown key does not throw here; the exception travels in the load and shows once that is
    // done.
    if (!found) error = std::make_exception_ptr(Runtime::KeyNotFoundException("No sprite under the key " + shown));
    // Asked in frame 10 with loadFrames at 1, the load is done from frame 11 on.
    return std::make_shared<KeyedSpriteLoad>(engine, engine.Time().FrameCount() + loadFrames, std::move(sprite),
                                             std::move(error), liveLoads);
}

}  // namespace Platform::Engine

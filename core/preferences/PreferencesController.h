#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/Asset.h"
#include "platform/assets/KindRegistry.h"
#include "platform/engine/persistence/PlayerPreferences.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/reactive/ReactiveProperty.h"

// The preference store:
// Preference store (`Halvex::Preferences::PreferencesController`, target
// `halvex_core_preferences`, kind "PreferencesController",
// `RegisterPreferencesKinds`). An asset; `OnLoaded` empties its three caches.
// It works on the current engine's preferences (or a store given with
// `SetStore`). `GetBool`/`GetString`/`GetFloat` return
// `std::shared_ptr<IReadOnlyReactiveProperty<T>>`; `OnPreferencesChanged()` is the
// `Event<const std::string&>`.

namespace Halvex::Preferences {

// A cache of observable values in front of the engine's key-value
// preferences: each key read through it becomes one reactive property per
// kind (bool, string, float), which later writes through the controller
// update, and every write through it is announced by key.
//
// Bools are stored as ints, 1 for true and -1 for false; any stored int
// above 0 reads as true. The store is the current engine's preferences; it
// saves on its own schedule, so nothing here flushes. Writes made to the
// store directly are not seen by properties already cached.
//
// It is an editor-made asset (kind "PreferencesController"); the caches are
// emptied each time it is loaded.
class PreferencesController : public Platform::Assets::Asset {
public:
    using BoolProperty = std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<bool>>;
    using StringProperty = std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<std::string>>;
    using FloatProperty = std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<float>>;

    // The key's cached property, created from the store on the first call;
    // the default matters only then.
    BoolProperty GetBool(const std::string& key, bool defaultValue);
    StringProperty GetString(const std::string& key, const std::string& defaultValue);
    FloatProperty GetFloat(const std::string& key, float defaultValue);

    // Write to the store at once, update the cached property (its
    // subscribers hear only a change), then raise OnPreferencesChanged with
    // the key, changed or not.
    void SetBool(const std::string& key, bool value);
    void SetString(const std::string& key, const std::string& value);
    void SetFloat(const std::string& key, float value);

    // Whether the store holds the key, of any kind.
    bool HasKey(const std::string& key) const;
    // Empties the store; the caches keep their values and nothing is raised.
    void DeleteAll();

    Platform::Reactive::Event<const std::string&>& OnPreferencesChanged() { return onPreferencesChanged; }

    void OnLoaded() override;

    // Uses this store instead of the current engine's (for tools and tests).
    void SetStore(std::shared_ptr<Platform::Engine::PlayerPreferences> store) { explicitStore = std::move(store); }

private:
    template <class T>
    using Cache = std::map<std::string, std::shared_ptr<Platform::Reactive::ReactiveProperty<T>>, std::less<>>;

    Platform::Engine::PlayerPreferences& Store() const;
    template <class T>
    static void Update(Cache<T>& cache, const std::string& key, T value);

    Cache<bool> boolReactiveProperties;
    Cache<std::string> stringReactiveProperties;
    Cache<float> floatReactiveProperties;
    Platform::Reactive::Event<const std::string&> onPreferencesChanged;
    std::shared_ptr<Platform::Engine::PlayerPreferences> explicitStore;
};

// Registers "PreferencesController".
void RegisterPreferencesKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Preferences

/*
 * Serves preferences as observable properties backed by a key-value store. A read looks in the
 * cache of its type and goes to the store only on a miss; a write goes to the store, then to the
 * cached property, then to the change event. That order means a listener of the event finds both
 * the store and the property already updated.
 */
#include "core/preferences/PreferencesController.h"

#include <utility>

#include "platform/engine/persistence/Application.h"

namespace Halvex::Preferences {

namespace {

// A false default is passed to the store as -1 and fails the test for above 0; a stored 0 reads as
// false too.
constexpr std::int32_t StoredTrue = 1;
constexpr std::int32_t StoredFalse = -1;

template <class T, class Read>
std::shared_ptr<Platform::Reactive::ReactiveProperty<T>> Cached(
    std::map<std::string, std::shared_ptr<Platform::Reactive::ReactiveProperty<T>>, std::less<>>& cache,
    const std::string& key, Read read) {
    // The reader runs only on a miss, so a hit touches neither the store nor the default. Each
    // type has its own cache, so one key can have a bool and a string property side by side.
    const auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    auto property = std::make_shared<Platform::Reactive::ReactiveProperty<T>>(read());
    cache.emplace(key, property);
    return property;
}

}  // namespace

Platform::Engine::PlayerPreferences& PreferencesController::Store() const {
    // Resolved on each call, so another store or current engine applies from the next access,
    // while properties already cached keep their values.
    if (explicitStore) return *explicitStore;
    return Platform::Engine::Application::Current().Preferences();
}

template <class T>
void PreferencesController::Update(Cache<T>& cache, const std::string& key, T value) {
    const auto found = cache.find(key);
    if (found == cache.end()) {
        // A write to a key not read before caches the new value at once; a later read then returns
        // this property without asking the store.
        cache.emplace(key, std::make_shared<Platform::Reactive::ReactiveProperty<T>>(std::move(value)));
        return;
    }
    // A subscriber may clear the caches while told: keep the property alive.
    const auto property = found->second;
    property->SetValue(std::move(value));
}

PreferencesController::BoolProperty PreferencesController::GetBool(const std::string& key, bool defaultValue) {
    return Cached(boolReactiveProperties, key,
                  [&] { return Store().GetInt(key, defaultValue ? StoredTrue : StoredFalse) > 0; });
}

PreferencesController::StringProperty PreferencesController::GetString(const std::string& key,
                                                                       const std::string& defaultValue) {
    return Cached(stringReactiveProperties, key, [&] { return Store().GetString(key, defaultValue); });
}

PreferencesController::FloatProperty PreferencesController::GetFloat(const std::string& key, float defaultValue) {
    return Cached(floatReactiveProperties, key, [&] { return Store().GetFloat(key, defaultValue); });
}

void PreferencesController::SetBool(const std::string& key, bool value) {
    Store().SetInt(key, value ? StoredTrue : StoredFalse);
    Update(boolReactiveProperties, key, value);
    onPreferencesChanged.Raise(key);
}

void PreferencesController::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
    Update(stringReactiveProperties, key, value);
    onPreferencesChanged.Raise(key);
}

void PreferencesController::SetFloat(const std::string& key, float value) {
    Store().SetFloat(key, value);
    Update(floatReactiveProperties, key, value);
    onPreferencesChanged.Raise(key);
}

bool PreferencesController::HasKey(const std::string& key) const {
    return Store().HasKey(key);
}

void PreferencesController::DeleteAll() {
    Store().DeleteAll();
}

void PreferencesController::OnLoaded() {
    // Clearing releases only the controller's share of each property. A caller still holding one
    // keeps it alive, but later writes go to the property created afresh for that key.
    boolReactiveProperties.clear();
    stringReactiveProperties.clear();
    floatReactiveProperties.clear();
}

void RegisterPreferencesKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<PreferencesController>("PreferencesController");
}

}  // namespace Halvex::Preferences

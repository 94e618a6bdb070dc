/*
 * Stores and looks up the used mark in the engine's preferences.
 */
#include "toolkit/conditions/OnlyOncePreferences.h"

#include "platform/engine/persistence/Application.h"

namespace Halvex::ScriptableConditions {

void OnlyOncePreferences::InvalidateKey(const std::string& key) {
    Platform::Engine::Application::Current().Preferences().SetInt(key, 1);
}

bool OnlyOncePreferences::IsKeyValid(const std::string& key) const {
    const Platform::Engine::PlayerPreferences& store = Platform::Engine::Application::Current().Preferences();
    // After InvalidateKey the key exists and reads 1, so both tests fail and the result is false.
    return !store.HasKey(key) || store.GetInt(key) == 0;
}

}  // namespace Halvex::ScriptableConditions

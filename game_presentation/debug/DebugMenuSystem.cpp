/*
 * Carries out the debug buttons that act on the whole program, each through a service of the
 * engine, with no state of its own. ResetPlayer is the one with an order to keep: it wipes the
 * stored data, then signs out if asked, and quits last. It leaves through the same Quit as the
 * quit button.
 */
#include "game_presentation/debug/DebugMenuSystem.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/persistence/Application.h"
#include "platform/engine/persistence/PlayerPreferences.h"
#include "platform/engine/scenes/ApplicationQuit.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/sdk/ads/AdMediationSdk.h"
#include "platform/sdk/auth/Authentication.h"

namespace Halvex::Cragwight::DebugControls {

void DebugMenuSystem::DisableDebugMenu() {
    auto& scenes = Platform::Engine::SceneSystem::Of(GetEngine());
    (void)scenes.UnloadSceneAsync(scenes.SceneOf(GetGameObject()));
}

void DebugMenuSystem::OpenMaxSdkDebugMenu() {
    Platform::Sdk::Ads::AdMediationSdk::Of(GetEngine()).ShowMediationDebugger();
}

void DebugMenuSystem::ResetPlayer(SignOut signOut) {
    Platform::Engine::Engine& engine = GetEngine();
    auto& application = Platform::Engine::Application::Of(engine);
    application.Preferences().DeleteAll();
    application.Preferences().Save();
    // Only what the folder holds goes, never the folder itself or anything
    // a link in it points to.
    const std::filesystem::path folder = application.PersistentDataPath();
    std::error_code error;
    // The paths are gathered first because it is unspecified whether a directory_iterator still
    // reports entries that are deleted while it walks the folder.
    std::vector<std::filesystem::path> entries;
    // If the folder cannot be opened, the iterator starts at its end and the list stays empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) entries.push_back(entry.path());
    for (const auto& entry : entries) {
        // A fresh error code for each entry lets one failed deletion be logged while the rest
        // still go.
        std::error_code removeError;
        std::filesystem::remove_all(entry, removeError);
        if (removeError)
            engine.Log().Error("The player reset could not delete " + entry.string() + ": " + removeError.message());
    }
    if (signOut == SignOut::Yes) Platform::Sdk::Auth::Authentication::Of(engine).SignOut();
    Quit();
}

void DebugMenuSystem::Quit() {
    Platform::Engine::ApplicationQuit::Of(GetEngine()).Quit();
}

}  // namespace Halvex::Cragwight::DebugControls

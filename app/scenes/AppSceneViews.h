#pragma once

#include <memory>

#include "core/bootstrapping/BootstrapRunner.h"
#include "platform/engine/scenes/SceneBuilder.h"
#include "scenes_ui/scene_management/SceneManagementReactiveAssets.h"

// What the app's scenes show, built from the engine's widgets alone: each
// screen is one screen-space canvas on its scene's first root object, so the
// root's show and hide handler shows and hides the whole picture.
namespace Halvex::Cragwight::App {

// "s_Loading": the title, the start-up loading bar and "Loading..." on a dark
// background, above every other screen while it is shown. The root carries
// the show and hide handler that start-up hides it with.
void BuildLoadingScene(Platform::Engine::SceneBuilder& builder, std::shared_ptr<Bootstrapping::BootstrapRunner> runner);

// "s_EmptyPage": a coloured page with a small title and a button that opens
// the screen of `settingsLoader`.
void BuildEmptyPage(Platform::Engine::SceneBuilder& builder,
                    std::shared_ptr<SceneManagement::SceneLoaderReactiveAsset> settingsLoader);

// "s_SettingsPopUp": a centred panel titled "Settings" with a button that
// closes the screen of `settingsLoader`.
void BuildSettingsPopUp(Platform::Engine::SceneBuilder& builder,
                        std::shared_ptr<SceneManagement::SceneLoaderReactiveAsset> settingsLoader);

// "s_PopUpBackground": a half-transparent veil over the whole screen that
// also keeps touches from the page beneath.
void BuildPopUpBackground(Platform::Engine::SceneBuilder& builder);

}  // namespace Halvex::Cragwight::App

/*
 * Fills the engine's scene system with a table of names and builders, and with the templates that
 * are created at run time. Registering builds no scene: each closure keeps its builder and its own
 * copy of the context until the scene system calls it. Those copies share the runner, so it lives
 * at least as long as the registrations do.
 */
#include "game_presentation/scenes/GameScenes.h"

#include <utility>

#include "game/ids/SceneIds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/sdk/attribution/AttributionSdk.h"

namespace Halvex::Cragwight::Scenes {

GameScenesContext::GameScenesContext(std::shared_ptr<Halvex::Bootstrapping::BootstrapRunner> runner)
    : runner(std::move(runner)) {
    // The check needs this->runner: the plain name means the parameter, which has just been moved
    // from and is null.
    if (!this->runner) throw Platform::Runtime::ArgumentNullException("The game's scenes need the start-up runner");
}

void RegisterGameScenes(Platform::Engine::SceneSystem& scenes, GameScenesContext context) {
    using Builder = void (*)(Platform::Engine::SceneBuilder&, const GameScenesContext&);
    // The outer lambda may capture by reference since it is used only within this function. The
    // inner one outlives the call and therefore copies the context and the function pointer.
    auto add = [&scenes, &context](const char* name, Builder build) {
        scenes.RegisterScene(name,
                             [context, build](Platform::Engine::SceneBuilder& builder) { build(builder, context); });
    };
    scenes.RegisterTemplate(GameTemplateNames::AudioSource, [](Platform::Engine::GameObject& root) {
        root.AddComponent<Platform::Engine::AudioSource>();
    });
    // Looked up once at registration, so a missing provider fails here and not when the first
    // reward is shown.
    auto provider = context.Slot<Halvex::Inventory::InventoryItemPresentationProviderReactiveAsset>("");
    scenes.RegisterTemplate(GameTemplateNames::RewardItem,
                            [provider](Platform::Engine::GameObject& root) { BuildRewardItem(root, provider); });
    AddPresenterTemplates(context);
    scenes.RegisterTemplate(GameTemplateNames::SingularSdk, [](Platform::Engine::GameObject& root) {
        root.AddComponent<Platform::Sdk::Attribution::AttributionSdkObject>();
    });
    // Registered directly because this builder takes no context and so does not fit the Builder
    // signature.
    scenes.RegisterScene(StartUpSceneNames::Launch, BuildLaunchScene);
    add(StartUpSceneNames::Bootstrap, BuildBootstrapScene);
    add(StartUpSceneNames::Loading, BuildLoadingScene);
    add(StartUpSceneNames::AcceptTerms, BuildAcceptTermsScene);
    // The catalogue, in its binding order.
    add(SceneIds::Pages::Empty, BuildEmptyPage);
    add(SceneIds::Pages::Shop, BuildShopPage);
    add(SceneIds::PopUps::IdlePopUp, BuildIdlePopUp);
    add(SceneIds::PopUps::SettingsPopUp, BuildSettingsPopUp);
    add(SceneIds::PopUps::RewardsPopUp, BuildRewardsPopUp);
    add(SceneIds::PopUps::CharacterProductionPopUp, BuildCharacterProductionPopUp);
    add(SceneIds::PopUps::BuildingPopUp, BuildBuildingPopUp);
    add(SceneIds::PopUps::TurretPopUp, BuildTurretPopUp);
    add(SceneIds::PopUps::GameOverPopUp, BuildGameOverPopUp);
    add(SceneIds::PopUpBackground, BuildPopUpBackground);
    add(SceneIds::OverlayText, BuildOverlayText);
    add(SceneIds::OfferHUD, BuildOfferHUD);
    add(SceneIds::TopBar, BuildTopBar);
    add(SceneIds::ScreenEffectsOverlay, BuildScreenEffectsOverlay);
    add(SceneIds::ScreenTransitions, BuildSceneTransitions);
    add(SceneIds::Game, BuildGameScene);
    add(SceneIds::GameHUD, BuildGameHUD);
    // Placed after the catalogue so that it shifts no earlier scene: starting from an empty
    // system, the catalogue takes positions 4 to 20 and the debug menu 21.
    add(StartUpSceneNames::DebugMenu, BuildDebugMenu);
}

}  // namespace Halvex::Cragwight::Scenes

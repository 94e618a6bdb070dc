#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/bootstrapping/BootstrapRunner.h"
#include "inventory/presentation/InventoryItemPresentationProviderReactiveAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/scenes/SceneBuilder.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TypeName.h"

// The game's scenes:
// every scene of the build is registered by name with a builder here:
// "s_Launch" (the first scene of the build), "s_Bootstrap", "s_Loading",
// "s_AcceptTerms" and the catalogue's seventeen screens. A builder makes the
// scene's root objects and wires their fields; it reaches services and
// configurations through the slots (reactive assets) of the runner's list,
// found by type and Id, so every run's container fills the slots the screens
// hold. Each screen's first root carries a SceneRoot (its clicks are gated
// by it) and a SceneActiveHandler. The screens of the catalogue are sparse
// until their presenters join: they load, show and unload.
namespace Halvex::Cragwight::Scenes {

// What the builders take their wiring from.
class GameScenesContext {
public:
    explicit GameScenesContext(std::shared_ptr<Halvex::Bootstrapping::BootstrapRunner> runner);

    const std::shared_ptr<Halvex::Bootstrapping::BootstrapRunner>& Runner() const { return runner; }

    // The slot of type TAsset with that Id in the runner's list;
    // KeyNotFoundException naming both when the content has none.
    template <class TAsset>
    std::shared_ptr<TAsset> Slot(std::string_view id) const {
        if (auto asset = runner->GetReactiveAsset<TAsset>(id)) return asset;
        throw Platform::Runtime::KeyNotFoundException("The content has no " + Platform::Runtime::FullName<TAsset>() +
                                                      " with Id '" + std::string(id) + "'");
    }

private:
    std::shared_ptr<Halvex::Bootstrapping::BootstrapRunner> runner;
};

// The names of the scenes outside the catalogue, in build order.
struct StartUpSceneNames {
    StartUpSceneNames() = delete;

    static constexpr const char* Launch = "s_Launch";
    static constexpr const char* Bootstrap = "s_Bootstrap";
    static constexpr const char* Loading = "s_Loading";
    static constexpr const char* AcceptTerms = "s_AcceptTerms";
    // Opened by F1 in the window or the program's --debug-menu.
    static constexpr const char* DebugMenu = "s_DebugMenu";
};

// The templates the scenes register with the engine.
struct GameTemplateNames {
    GameTemplateNames() = delete;

    // The root of every pooled sound: one AudioSource.
    static constexpr const char* AudioSource = "AudioSource";
    // One item of the rewards pop-up: its icon and "{amount} {name}".
    static constexpr const char* RewardItem = "RewardItem";
    // The object that carries the attribution SDK's scene component.
    static constexpr const char* SingularSdk = "SingularSDK";
};

// The addresses the terms screen links to.
struct TermsLinks {
    TermsLinks() = delete;

    static constexpr const char* TermsOfService = "https://example.invalid/terms";
    static constexpr const char* PrivacyPolicy = "https://example.invalid/privacy";
};

// The Ids of the slots the scenes add to the content's.
struct GameSlotIds {
    GameSlotIds() = delete;

    // Written by the camera: true while the press drags the view.
    static constexpr const char* IsScrollingCamera = "IsScrollingCamera";
    // The screen transition of a level change.
    static constexpr const char* LevelTransition = "LevelTransition";
    // The soft currency's counter in the top bar.
    static constexpr const char* SoftCurrencyFlyingIcons = "SoftCurrencyFlyingIconsController";
};

// Adds the presenter templates of the model factories to the runner's list
// (rocks, gems, workers, shots, monsters, turrets), each as the default of
// its slot, so every run's container binds them before the start-up; what
// the list holds already stays.
void AddPresenterTemplates(const GameScenesContext& context);

// Registers every scene of the build, "s_Launch" first (so it is scene 0,
// the one a program loads first), the templates of GameTemplateNames and the
// presenter templates of the model factories (AddPresenterTemplates).
void RegisterGameScenes(Platform::Engine::SceneSystem& scenes, GameScenesContext context);

// --- The builders, one per scene ---
void BuildLaunchScene(Platform::Engine::SceneBuilder& builder);
// The start-up: the initializer that runs the runner (30 s timeout) and hides
// the loading scene 0.5 s after start-up; the one event system of the run.
void BuildBootstrapScene(Platform::Engine::SceneBuilder& builder, const GameScenesContext& context);
// The title, the start-up loading bar and "Loading..." over everything.
void BuildLoadingScene(Platform::Engine::SceneBuilder& builder, const GameScenesContext& context);
// The terms text, the terms and privacy links and the accept button.
void BuildAcceptTermsScene(Platform::Engine::SceneBuilder& builder, const GameScenesContext& context);

void BuildEmptyPage(Platform::Engine::SceneBuilder& builder, const GameScenesContext& context);
void BuildShopPage(Platform::Engine::SceneBuilder& builder, const GameScenesContext& context);
void BuildIdlePopUp(Platform::Engine::SceneBuilder& builder, const GameScenesContext& context);
void BuildSettingsPopUp(Platform::Engine::SceneBuilder& builder, const GameScenesContext& context);
void BuildRewardsPopUp(Platform::Engine::SceneBuilder& builder, const GameScenesContext& context);
void BuildCharacterProductionPopUp(Platform::Engine::SceneBuilder& builder, const GameScenesContext& context);
void BuildBuildingPopUp(Platform::Engine::SceneBuilder& builder, const GameScenesContext& context);
void BuildTurretPopUp(Platform::Engine::SceneBuilder& builder, const GameScenesContext& context);
void BuildGameOverPopUp(Platform::Engine::SceneBuilder& builder, const GameScenesContext& context);
void BuildPopUpBackground(Platform::Engine::SceneBuilder& builder, const GameScenesContext& context);
void BuildOverlayText(Platform::Engine::SceneBuilder& builder, const GameScenesContext& context);
void BuildOfferHUD(Platform::Engine::SceneBuilder& builder, const GameScenesContext& context);
void BuildTopBar(Platform::Engine::SceneBuilder& builder, const GameScenesContext& context);
void BuildScreenEffectsOverlay(Platform::Engine::SceneBuilder& builder, const GameScenesContext& context);
void BuildSceneTransitions(Platform::Engine::SceneBuilder& builder, const GameScenesContext& context);
void BuildGameScene(Platform::Engine::SceneBuilder& builder, const GameScenesContext& context);
void BuildGameHUD(Platform::Engine::SceneBuilder& builder, const GameScenesContext& context);
void BuildDebugMenu(Platform::Engine::SceneBuilder& builder, const GameScenesContext& context);
// The template of one item of the rewards pop-up.
void BuildRewardItem(Platform::Engine::GameObject& root,
                     std::shared_ptr<Halvex::Inventory::InventoryItemPresentationProviderReactiveAsset> provider);

}  // namespace Halvex::Cragwight::Scenes

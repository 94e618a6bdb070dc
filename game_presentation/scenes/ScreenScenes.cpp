#include <string>
#include <string_view>
#include <utility>

#include "game/ids/SceneIds.h"
#include "game_presentation/scenes/GameSceneStyle.h"
#include "game_presentation/scenes/GameScenes.h"
#include "game_presentation/scenes/ScreenBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "scenes_ui/scene_management/PageBackButton.h"
#include "scenes_ui/scene_management/SceneLoaderButtons.h"
#include "scenes_ui/scene_management/SceneManagementReactiveAssets.h"

// The pages and pop-ups of the catalogue and the pop-up background.
namespace Halvex::Cragwight::Scenes {

using Platform::Engine::Button;
using Platform::Engine::GameObject;
using Platform::Engine::Handle;
using Platform::Engine::SceneBuilder;
using namespace ScreenBuilder;
using Style = GameSceneStyle;

namespace {

// A button on `parent` that closes the screen of the loader slot `sceneName`.
void AddCloseButton(GameObject& parent, const GameScenesContext& context, const char* sceneName,
                    Platform::Engine::Vector2 offset) {
    Button& button = AddButton(parent, "Close Button", "Close", Style::CloseButton, offset, Style::ButtonSize);
    auto& closer = button.GetGameObject().AddComponent<SceneManagement::UnloadSceneButton>();
    closer.button = Handle<Button>(button);
    closer.Model()->SetAsset(context.Slot<SceneManagement::SceneLoaderReactiveAsset>(sceneName));
}

// A pop-up of the default form: its panel with a title and a text, and a
// close button when `closable`.
enum class Closable : bool { No, Yes };

GameObject& BuildPopUp(SceneBuilder& builder, const GameScenesContext& context, std::string_view title,
                       std::string_view text, Closable closable) {
    GameObject& root = CreateScreenRoot(builder, Style::PopUpLayer);
    GameObject& panel = AddPanel(root, title);
    if (!text.empty()) {
        AddText(Place(panel, "Text", Style::PanelTextOffset, Style::PanelTextSize), text, 44, Style::PanelText);
    }
    if (closable == Closable::Yes)
        AddCloseButton(panel, context, builder.SceneName().c_str(), Style::CloseButtonOffset);
    return panel;
}

}  // namespace

// Nothing of its own: the world and the HUD show through.
void BuildEmptyPage(SceneBuilder& builder, const GameScenesContext&) {
    CreateScreenRoot(builder, Style::PageLayer);
}

// No shop is bound in this game: a placeholder with a way back (the back key
// goes back too).
void BuildShopPage(SceneBuilder& builder, const GameScenesContext& context) {
    GameObject& root = CreateScreenRoot(builder, Style::ShopPageLayer);
    AddImage(Stretch(root, "Background"), Style::PageBackground, Touches::Blocked);
    AddText(Place(root, "Title", Style::PageTitleOffset, {900, 120}), "<b>Shop coming soon</b>", 72, Style::PageText);
    Button& button =
        AddButton(root, "Back Button", "Back", Style::CloseButton, Style::BackButtonOffset, Style::ButtonSize);
    auto& back = button.GetGameObject().AddComponent<SceneManagement::PageBackButton>();
    back.button = Handle<Button>(button);
    back.sceneController = context.Slot<SceneManagement::PageSceneControllerReactiveAsset>("");
}

void BuildIdlePopUp(SceneBuilder& builder, const GameScenesContext& context) {
    BuildPopUp(builder, context, "Welcome back", "Your mine kept working while you were away.", Closable::Yes);
}

void BuildSettingsPopUp(SceneBuilder& builder, const GameScenesContext& context) {
    BuildPopUp(builder, context, "Settings", "", Closable::Yes);
}

// Its presenter closes it once the player has seen the rewards.
void BuildRewardsPopUp(SceneBuilder& builder, const GameScenesContext& context) {
    BuildPopUp(builder, context, "Rewards", "", Closable::No);
}

void BuildCharacterProductionPopUp(SceneBuilder& builder, const GameScenesContext& context) {
    BuildPopUp(builder, context, "Workers", "Select a unit to produce", Closable::Yes);
}

void BuildBuildingPopUp(SceneBuilder& builder, const GameScenesContext& context) {
    BuildPopUp(builder, context, "Buildings", "Select a building to build", Closable::Yes);
}

void BuildTurretPopUp(SceneBuilder& builder, const GameScenesContext& context) {
    BuildPopUp(builder, context, "Turrets", "Select a turret to build", Closable::Yes);
}

// It closes only by continuing the level, which its presenter offers.
void BuildGameOverPopUp(SceneBuilder& builder, const GameScenesContext& context) {
    BuildPopUp(builder, context, "Game over", "The base has fallen.", Closable::No);
}

void BuildPopUpBackground(SceneBuilder& builder, const GameScenesContext&) {
    GameObject& root = CreateScreenRoot(builder, Style::PopUpBackgroundLayer);
    AddImage(Stretch(root, "Veil"), Style::PopUpDim, Touches::Blocked);
}

}  // namespace Halvex::Cragwight::Scenes

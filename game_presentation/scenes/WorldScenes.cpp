#include <utility>

#include "game/ids/SceneIds.h"
#include "game_presentation/scenes/GameSceneStyle.h"
#include "game_presentation/scenes/GameScenes.h"
#include "game_presentation/scenes/ScreenBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Transform.h"
#include "scenes_ui/overlay_text/OverlayTextControllerReactiveAsset.h"
#include "scenes_ui/overlay_text/Presentation/OverlayTextListPresenter.h"
#include "scenes_ui/scene_management/SceneLoaderButtons.h"
#include "scenes_ui/scene_management/SceneManagementReactiveAssets.h"
#include "scenes_ui/ui/TextView.h"
#include "toolkit/animations/ActiveHandler.h"

// The world and the screens that stay over it: the game scene, its HUD, the
// top bar, the offer HUD, overlay texts, screen effects and transitions.
namespace Halvex::Cragwight::Scenes {

using Platform::Engine::Button;
using Platform::Engine::GameObject;
using Platform::Engine::Handle;
using Platform::Engine::SceneBuilder;
using namespace ScreenBuilder;
using Style = GameSceneStyle;

namespace {

// A button that opens the screen of the loader slot `sceneName`.
void AddOpenButton(GameObject& parent, const GameScenesContext& context, const char* sceneName, std::string caption,
                   Platform::Engine::Vector2 offset) {
    Button& button = AddButton(parent, caption + " Button", caption, Style::Button, offset, Style::TopBarButtonSize);
    // Anchored to the top right corner of the bar.
    auto* rect = button.GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    rect->SetAnchorMin({1, 1});
    rect->SetAnchorMax({1, 1});
    auto& opener = button.GetGameObject().AddComponent<SceneManagement::LoadSceneButton>();
    opener.button = Handle<Button>(button);
    opener.Model()->SetAsset(context.Slot<SceneManagement::SceneLoaderReactiveAsset>(sceneName));
}

}  // namespace

// The world: the camera and the roots the world's presenters go under (the
// rock factory makes "RockPool" itself).
void BuildGameScene(SceneBuilder& builder, const GameScenesContext&) {
    GameObject& root = builder.CreateRoot(builder.SceneName());
    GameObject& cameraObject = root.CreateChild("Main Camera");
    auto& transform = cameraObject.AddComponent<Platform::Engine::Transform>();
    transform.SetLocalPosition({0, Style::CameraStartY, -10});
    auto& camera = cameraObject.AddComponent<Platform::Engine::Camera>();
    camera.orthographicSize = Style::CameraOrthographicSize;
    camera.backgroundColor = Style::Sky;
    root.CreateChild("Surface");
    root.CreateChild("Defence");
}

void BuildGameHUD(SceneBuilder& builder, const GameScenesContext&) {
    CreateScreenRoot(builder, Style::HudLayer);
}

void BuildTopBar(SceneBuilder& builder, const GameScenesContext& context) {
    GameObject& root = CreateScreenRoot(builder, Style::TopBarLayer);
    GameObject& bar = TopStrip(root, "Bar", Style::TopBarHeight);
    AddImage(bar, Style::Bar, Touches::Blocked);
    AddOpenButton(bar, context, SceneIds::Pages::Shop, "Shop", Style::ShopButtonOffset);
    AddOpenButton(bar, context, SceneIds::PopUps::SettingsPopUp, "Settings", Style::SettingsButtonOffset);
}

void BuildOfferHUD(SceneBuilder& builder, const GameScenesContext&) {
    CreateScreenRoot(builder, Style::HudLayer);
}

// Short messages ("Not enough Gold"), each in the next of three slots.
void BuildOverlayText(SceneBuilder& builder, const GameScenesContext& context) {
    GameObject& root = CreateScreenRoot(builder, Style::OverlayLayer);
    auto& presenter = root.AddComponent<OverlayText::Presentation::OverlayTextListPresenter>();
    presenter.controller = context.Slot<OverlayText::OverlayTextControllerReactiveAsset>("");
    presenter.activeDurationInSeconds = Style::OverlayTextSeconds;
    for (int slot = 0; slot < Style::OverlayTextSlots; ++slot) {
        GameObject& text =
            Place(root, "Overlay Text " + std::to_string(slot),
                  {Style::OverlayTextOffset.x, Style::OverlayTextOffset.y - slot * Style::OverlayTextSpacing},
                  Style::OverlayTextSize);
        auto& label = AddText(text, "", 52, Style::ButtonText);
        auto& view = text.AddComponent<UI::TextView>();
        view.text = Handle<Platform::Engine::Label>(label);
        presenter.textViews.push_back(Handle<UI::TextView>(view));
        presenter.activeHandlers.push_back(
            Handle<ActiveAnimations::ActiveHandler>(text.AddComponent<ActiveAnimations::ActiveHandler>()));
    }
}

// Nothing in this game plays a screen effect.
void BuildScreenEffectsOverlay(SceneBuilder& builder, const GameScenesContext&) {
    CreateScreenRoot(builder, Style::OverlayLayer);
}

void BuildSceneTransitions(SceneBuilder& builder, const GameScenesContext&) {
    CreateScreenRoot(builder, Style::TransitionLayer);
}

}  // namespace Halvex::Cragwight::Scenes

#include <memory>
#include <utility>

#include "game/ids/SceneIds.h"
#include "game_presentation/scenes/GameSceneStyle.h"
#include "game_presentation/scenes/GameScenes.h"
#include "game_presentation/scenes/ScreenBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/LegacyAnimation.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Transform.h"
#include "platform/tweening/AnimationCurve.h"
#include "scenes_ui/overlay_text/OverlayTextControllerReactiveAsset.h"
#include "scenes_ui/overlay_text/Presentation/OverlayTextListPresenter.h"
#include "scenes_ui/scene_management/Presentation/ScreenTransitionPresenter.h"
#include "scenes_ui/scene_management/SceneLoaderButtons.h"
#include "scenes_ui/scene_management/SceneManagementReactiveAssets.h"
#include "scenes_ui/ui/TextView.h"
#include "toolkit/animations/ActiveHandler.h"

// The screens that stay over the world: overlay texts, screen effects and
// the level transition.
namespace Halvex::Cragwight::Scenes {

using Platform::Engine::Button;
using Platform::Engine::GameObject;
using Platform::Engine::Handle;
using Platform::Engine::SceneBuilder;
using namespace ScreenBuilder;
using Style = GameSceneStyle;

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

// The level transition: a black cover that fades in, holds while the drill
// finishes and the new mine is made beneath it, then fades out.
void BuildSceneTransitions(SceneBuilder& builder, const GameScenesContext& context) {
    GameObject& root = CreateScreenRoot(builder, Style::TransitionLayer);
    GameObject& cover = Stretch(root, "Cover");
    AddImage(cover, Platform::Engine::Color{0, 0, 0, 0}, Touches::PassThrough);

    auto& animation = root.AddComponent<Platform::Engine::LegacyAnimation>();
    animation.playAutomatically = false;
    auto fade = [](const char* name, float from, float to, float length) {
        auto clip = std::make_shared<Platform::Engine::AnimationClip>(name);
        clip->AddCurve("Cover", Platform::Engine::AnimatedProperty::GraphicAlpha,
                       Platform::Tweening::AnimationCurve::Linear(0, from, Style::TransitionFadeSeconds, to));
        clip->SetLength(length);
        return clip;
    };
    animation.AddClip(fade(Style::TransitionStartClip, 0, 1, Style::TransitionCoverSeconds));
    animation.AddClip(fade(Style::TransitionCompleteClip, 1, 0, Style::TransitionFadeSeconds));
    GameObject& transition = root.CreateChild("Level Transition");
    auto& presenter = transition.AddComponent<SceneManagement::Presentation::ScreenTransitionPresenter>();
    presenter.animation = animation;
    presenter.startTransitionClip = Style::TransitionStartClip;
    presenter.completeTransitionClip = Style::TransitionCompleteClip;
    presenter.Model()->SetAsset(
        context.Slot<SceneManagement::ScreenTransitionReactiveAsset>(GameSlotIds::LevelTransition));
}

}  // namespace Halvex::Cragwight::Scenes

/*
 * Builds the screens around start-up: the launch object, the bootstrap root, the loading screen
 * and the terms of service screen. The bootstrap and loading scenes are built apart but share the
 * runner of the context: the initializer gets it as its bootstrapper, and the loading bar's
 * presenter follows the same one. The initializer knows the loading scene only by name, so that
 * name must match the one the scene is loaded under. The terms screen doesn't touch the runner and
 * gets its controller through a slot.
 */
#include "game_presentation/scenes/GameScenes.h"

#include <utility>

#include "game_presentation/scenes/GameSceneStyle.h"
#include "game_presentation/scenes/ImageFillBar.h"
#include "game_presentation/scenes/ScreenBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/EventSystem.h"
#include "services/terms_of_service/AcceptTermsOfServiceControllerReactiveAsset.h"
#include "services/terms_of_service/AcceptTermsOfServiceUI.h"
#include "toolkit/animations/ActiveHandler.h"
#include "toolkit/startup/BootstrapInitializer.h"
#include "toolkit/startup/LoadBootstrapScene.h"
#include "toolkit/startup/Presentation/BootstrapLoadingBarPresenter.h"

namespace Halvex::Cragwight::Scenes {

using Platform::Engine::Button;
using Platform::Engine::GameObject;
using Platform::Engine::Handle;
using Platform::Engine::Image;
using Platform::Engine::SceneBuilder;
using namespace ScreenBuilder;
using Style = GameSceneStyle;

void BuildLaunchScene(SceneBuilder& builder) {
    // One object with one component is the whole scene, so it needs no context.
    builder.CreateRoot("Launch").AddComponent<Halvex::Bootstrapping::LoadBootstrapScene>();
}

void BuildBootstrapScene(SceneBuilder& builder, const GameScenesContext& context) {
    GameObject& root = builder.CreateRoot("Bootstrap");
    GameObject& splash = root.CreateChild("Splash");
    splash.SetActive(false);
    auto& initializer = root.AddComponent<Halvex::Bootstrapping::BootstrapInitializer>();
    initializer.bootstrapper = context.Runner();
    initializer.loadingSceneName = StartUpSceneNames::Loading;
    initializer.unloadLoadingSceneDelayInSeconds = 0.5f;
    initializer.badConnectionTimeoutInSeconds = 30;
    initializer.deactivateOnLoaded = {Handle<GameObject>(splash)};
    // "s_Bootstrap" stays loaded for the whole run: the one event system
    // that routes touches to every screen lives here.
    builder.CreateRoot("EventSystem").AddComponent<Platform::Engine::EventSystem>();
}

void BuildLoadingScene(SceneBuilder& builder, const GameScenesContext& context) {
    GameObject& root = builder.CreateRoot("Loading");
    root.AddComponent<ActiveAnimations::ActiveHandler>();
    AddScreenCanvas(root, Style::LoadingLayer);
    // The background takes the touches too: nothing beneath reacts while
    // start-up runs.
    AddImage(Stretch(root, "Background"), Style::LoadingBackground, Touches::Blocked);
    AddText(Place(root, "Title", Style::LoadingTitleOffset, {1000, 200}), "<b>Cragwight</b>", 150, Style::Title);

    GameObject& bar = Place(root, "Loading Bar", Style::LoadingBarOffset, Style::LoadingBarSize);
    // Track and fill let touches through to the background, which blocks them.
    AddImage(bar, Style::BarTrack, Touches::PassThrough);
    Image& fill = AddImage(Stretch(bar, "Fill"), Style::BarFill, Touches::PassThrough);
    // The fill is stretched over the whole track and then cut horizontally by its amount: 0.25
    // shows a quarter of the width. The amount only has this effect on a filled image. It starts
    // at 0, so the bar is empty until the first progress arrives.
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.SetFillAmount(0);
    // This view stands between presenter and image: the presenter takes a component that accepts a
    // float, and the view passes that number on to the fill image.
    auto& view = bar.AddComponent<ImageFillBar>();
    view.fill = Handle<Image>(fill);
    auto& presenter = bar.AddComponent<Halvex::Bootstrapping::Presentation::BootstrapLoadingBarPresenter>();
    presenter.bootstrapper = context.Runner();
    presenter.fillBar = Handle<ReactiveAssets::ReactiveAssetReferenceComponent<float>>(view);

    AddText(Place(root, "Loading Text", Style::LoadingTextOffset, {600, 80}), "Loading...", 44, Style::LoadingText);
}

void BuildAcceptTermsScene(SceneBuilder& builder, const GameScenesContext& context) {
    GameObject& root = CreateScreenRoot(builder, Style::TermsLayer);
    // This screen brings its own veil and doesn't depend on the separate pop-up background scene.
    AddImage(Stretch(root, "Veil"), Style::PopUpDim, Touches::Blocked);
    GameObject& panel = AddPanel(root, "Welcome to Cragwight");
    AddText(Place(panel, "Text", Style::PanelTextOffset, Style::PanelTextSize),
            "Please read and accept our terms\nof service and privacy policy.", 42, Style::PanelText);

    Button& terms =
        AddButton(panel, "Terms Button", "Terms", Style::LinkButton, Style::TermsLinkOffset, Style::LinkButtonSize);
    Button& privacy = AddButton(panel, "Privacy Button", "Privacy", Style::LinkButton, Style::PrivacyLinkOffset,
                                Style::LinkButtonSize);
    Button& accept =
        AddButton(panel, "Accept Button", "Accept", Style::Button, Style::AcceptButtonOffset, Style::ButtonSize);

    // The buttons do nothing by themselves; this component ties each one to its link or to the
    // controller. There is no close button, so accepting is the one choice besides the two links.
    auto& ui = panel.AddComponent<AcceptTermsOfService::AcceptTermsOfServiceUI>();
    ui.controller = context.Slot<AcceptTermsOfService::AcceptTermsOfServiceControllerReactiveAsset>("");
    ui.termsOfServiceButton = Handle<Button>(terms);
    ui.termsOfServiceURL = TermsLinks::TermsOfService;
    ui.privacyPolicyButton = Handle<Button>(privacy);
    ui.privacyPolicyURL = TermsLinks::PrivacyPolicy;
    ui.acceptButton = Handle<Button>(accept);
}

}  // namespace Halvex::Cragwight::Scenes

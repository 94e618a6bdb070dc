/*
 * Builds the object tree of each app screen with plain engine widgets, attached to a canvas root
 * whose layer decides what covers what. Small helpers create a child, size it and add one widget;
 * they return references so that the callers can nest further children or wire in behaviour. The
 * loading screen is wired to the start-up runner, while the page and the settings pop-up share one
 * scene-loader asset, through which one opens what the other closes. Nothing is kept here between
 * calls: the objects belong to the scene being built.
 */
#include "app/scenes/AppSceneViews.h"

#include <string>
#include <string_view>
#include <utility>

#include "app/scenes/AppSceneStyle.h"
#include "app/scenes/ImageFillBar.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "scenes_ui/scene_management/Animations/SceneActiveHandler.h"
#include "scenes_ui/scene_management/SceneLoaderButtons.h"
#include "scenes_ui/scene_management/SceneRoot.h"
#include "toolkit/animations/ActiveHandler.h"
#include "toolkit/startup/Presentation/BootstrapLoadingBarPresenter.h"

namespace Halvex::Cragwight::App {

using Platform::Engine::Button;
using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Handle;
using Platform::Engine::Image;
using Platform::Engine::Label;
using Platform::Engine::RectTransform;
using Platform::Engine::SceneBuilder;
using Platform::Engine::Vector2;
using Style = AppSceneStyle;

namespace {

// A screen-space canvas over the whole screen on `root`, scaled from the
// portrait design size.
void AddScreenCanvas(GameObject& root, int layer) {
    root.AddComponent<RectTransform>();
    auto& canvas = root.AddComponent<Platform::Engine::Canvas>();
    canvas.sortingOrder = layer;
    auto& scaler = root.AddComponent<Platform::Engine::CanvasScaler>();
    scaler.uiScaleMode = Platform::Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = Style::ReferenceResolution;
    // Halfway between following the width (0) and the height (1), so a screen of another shape is
    // not scaled by one side alone.
    scaler.matchWidthOrHeight = 0.5f;
}

// A child filling its parent's rect.
GameObject& Stretch(GameObject& parent, std::string name) {
    // With the anchors on the parent's opposite corners, the size delta is what the child adds to
    // the parent's size. Zero therefore makes it match exactly, and it follows when the parent is
    // resized.
    auto& rect = parent.CreateChild(std::move(name)).AddComponent<RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    return rect.GetGameObject();
}

// A child of the given size, `offset` from its parent's centre.
GameObject& Place(GameObject& parent, std::string name, Vector2 offset, Vector2 size) {
    // The anchors stay at their default, the parent's centre, which is what makes the offset count
    // from there. The settings button, 150 high at -560, thus spans 485 to 635 units below the
    // centre.
    auto& rect = parent.CreateChild(std::move(name)).AddComponent<RectTransform>();
    rect.SetAnchoredPosition(offset);
    rect.SetSizeDelta(size);
    return rect.GetGameObject();
}

// Whether a picture takes the touches on it or lets them through.
enum class Touches : bool { PassThrough, Blocked };

Image& AddImage(GameObject& object, Color color, Touches touches) {
    auto& image = object.AddComponent<Image>();
    image.color = color;
    // Set for both cases, so a picture never depends on the widget's default for taking touches.
    image.raycastTarget = touches == Touches::Blocked;
    return image;
}

// Centred text that touches pass through; bold is asked for with the <b> tag.
Label& AddText(GameObject& object, std::string_view text, float fontSize, Color color) {
    auto& label = object.AddComponent<Label>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = color;
    label.horizontalAlignment = Platform::Engine::HorizontalAlignment::Center;
    label.verticalAlignment = Platform::Engine::VerticalAlignment::Middle;
    label.enableWordWrapping = false;
    // A caption lies over its button's image; if it took touches, a press on the letters would
    // stop at the text.
    label.raycastTarget = false;
    return label;
}

// A coloured button with a caption; the button tints its own image.
Button& AddButton(GameObject& parent, std::string name, std::string_view caption, Color color, Vector2 offset,
                  Vector2 size) {
    // The image has to exist before the button, which points at it as the graphic to tint. It
    // blocks touches because it is the surface that gets pressed. Callers use the returned button
    // to reach the same object and add what a press does.
    GameObject& object = Place(parent, std::move(name), offset, size);
    Image& image = AddImage(object, color, Touches::Blocked);
    auto& button = object.AddComponent<Button>();
    button.targetGraphic = Handle<Platform::Engine::Graphic>(image);
    AddText(Stretch(object, "Caption"), "<b>" + std::string(caption) + "</b>", 56, Style::ButtonText);
    return button;
}

// The first root of a screen scene: its scene root, its show and hide
// handler and its canvas.
GameObject& CreateScreenRoot(SceneBuilder& builder, int layer) {
    // The root is named after the scene under construction, so one helper serves every screen that
    // the catalogue binds. Call it before creating any other root, since the screen's handler must
    // sit on the first one.
    GameObject& root = builder.CreateRoot(builder.SceneName());
    root.AddComponent<SceneManagement::SceneRoot>();
    root.AddComponent<SceneManagement::Animations::SceneActiveHandler>();
    AddScreenCanvas(root, layer);
    return root;
}

}  // namespace

void BuildLoadingScene(SceneBuilder& builder, std::shared_ptr<Bootstrapping::BootstrapRunner> runner) {
    GameObject& root = builder.CreateRoot("Loading");
    // This root gets the plain handler and no scene root, unlike the other screens: the loading
    // scene is not bound in the catalogue but is loaded by name from the start-up initializer.
    root.AddComponent<ActiveAnimations::ActiveHandler>();
    AddScreenCanvas(root, Style::LoadingLayer);
    // The background takes the touches too: nothing beneath reacts while
    // start-up runs.
    AddImage(Stretch(root, "Background"), Style::LoadingBackground, Touches::Blocked);
    AddText(Place(root, "Title", Style::LoadingTitleOffset, {1000, 200}), "<b>Cragwight</b>", 150, Style::Title);

    GameObject& bar = Place(root, "Loading Bar", Style::LoadingBarOffset, Style::LoadingBarSize);
    AddImage(bar, Style::BarTrack, Touches::PassThrough);
    // The fill spans the whole track and is cut off horizontally by its amount: at 0.25, 180 of
    // the 720 units show. Starting at 0 keeps the bar empty until the first progress value
    // arrives.
    Image& fill = AddImage(Stretch(bar, "Fill"), Style::BarFill, Touches::PassThrough);
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.SetFillAmount(0);
    // Progress passes from the runner to the presenter, from there as a float to this view, and
    // then into the image's fill amount. The view must exist first, because the presenter holds a
    // handle to it.
    auto& view = bar.AddComponent<ImageFillBar>();
    view.fill = Handle<Image>(fill);
    auto& presenter = bar.AddComponent<Bootstrapping::Presentation::BootstrapLoadingBarPresenter>();
    presenter.bootstrapper = std::move(runner);
    presenter.fillBar = Handle<ReactiveAssets::ReactiveAssetReferenceComponent<float>>(view);

    AddText(Place(root, "Loading Text", Style::LoadingTextOffset, {600, 80}), "Loading...", 44, Style::LoadingText);
}

void BuildEmptyPage(SceneBuilder& builder, std::shared_ptr<SceneManagement::SceneLoaderReactiveAsset> settingsLoader) {
    GameObject& root = CreateScreenRoot(builder, Style::PageLayer);
    // The background is added before the title and button so that they are drawn over it.
    AddImage(Stretch(root, "Background"), Style::PageBackground, Touches::Blocked);
    AddText(Place(root, "Title", Style::PageTitleOffset, {800, 100}), "<b>Cragwight</b>", 56, Style::PageText);

    Button& button = AddButton(root, "Settings Button", "Settings", Style::Button, Style::SettingsButtonOffset,
                               Style::SettingsButtonSize);
    // The opener sits on the button's own object and holds the shared asset instead of a loader,
    // so the page need not know which run filled it.
    auto& opener = button.GetGameObject().AddComponent<SceneManagement::LoadSceneButton>();
    opener.button = Handle<Button>(button);
    opener.Model()->SetAsset(std::move(settingsLoader));
}

void BuildSettingsPopUp(SceneBuilder& builder,
                        std::shared_ptr<SceneManagement::SceneLoaderReactiveAsset> settingsLoader) {
    // No full-screen picture is built here: the dimming is a scene of its own on layer 10, between
    // the page on 0 and this panel on 20.
    GameObject& root = CreateScreenRoot(builder, Style::PopUpLayer);
    GameObject& panel = Place(root, "Panel", {0, 0}, Style::PanelSize);
    AddImage(panel, Style::Panel, Touches::Blocked);
    AddText(Place(panel, "Title", Style::PanelTitleOffset, {700, 110}), "<b>Settings</b>", 72, Style::PanelText);

    // The offset counts from the panel's centre. The button is 130 high at -190, so it ends 255
    // units below the centre, 55 inside the panel's lower edge at 310.
    Button& button =
        AddButton(panel, "Close Button", "Close", Style::CloseButton, Style::CloseButtonOffset, Style::CloseButtonSize);
    // It must be given the same asset as the page's opener, so that closing acts on the loader
    // that opened the pop-up.
    auto& closer = button.GetGameObject().AddComponent<SceneManagement::UnloadSceneButton>();
    closer.button = Handle<Button>(button);
    closer.Model()->SetAsset(std::move(settingsLoader));
}

void BuildPopUpBackground(SceneBuilder& builder) {
    GameObject& root = CreateScreenRoot(builder, Style::PopUpBackgroundLayer);
    // The dim colour is black with alpha 0x99, or 153 of 255, so 40 percent of the page's
    // brightness still comes through.
    AddImage(Stretch(root, "Veil"), Style::PopUpDim, Touches::Blocked);
}

}  // namespace Halvex::Cragwight::App

/*
 * Turns a few layout and widget recipes into objects with their components already set up.
 * Stretch, Place and TopStrip make a child with a rect, and AddImage, AddText and the other widget
 * helpers put components on such an object; AddButton, AddBar and AddPanel combine the two.
 * Helpers return references to what they made, so callers can go on adjusting anchors, adding
 * components or wiring presenters.
 */
#include "game_presentation/scenes/ScreenBuilder.h"

#include <algorithm>
#include <utility>

#include "game_presentation/scenes/GameSceneStyle.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "scenes_ui/scene_management/Animations/SceneActiveHandler.h"
#include "scenes_ui/scene_management/SceneRoot.h"

namespace Halvex::Cragwight::Scenes::ScreenBuilder {

using Platform::Engine::Button;
using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Handle;
using Platform::Engine::Image;
using Platform::Engine::Label;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;
using Style = GameSceneStyle;

// Named after the scene, with the scene components added before the canvas; screen content is then
// placed under the returned object.
GameObject& CreateScreenRoot(Platform::Engine::SceneBuilder& builder, int layer) {
    GameObject& root = builder.CreateRoot(builder.SceneName());
    root.AddComponent<SceneManagement::SceneRoot>();
    root.AddComponent<SceneManagement::Animations::SceneActiveHandler>();
    AddScreenCanvas(root, layer);
    return root;
}

void AddScreenCanvas(GameObject& root, int layer) {
    root.AddComponent<RectTransform>();
    auto& canvas = root.AddComponent<Platform::Engine::Canvas>();
    canvas.sortingOrder = layer;
    auto& scaler = root.AddComponent<Platform::Engine::CanvasScaler>();
    scaler.uiScaleMode = Platform::Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = Style::ReferenceResolution;
    // Halfway between matching the width and matching the height, so neither dimension alone
    // decides the scale when a screen's shape differs from the reference.
    scaler.matchWidthOrHeight = 0.5f;
}

GameObject& Stretch(GameObject& parent, std::string name) {
    auto& rect = parent.CreateChild(std::move(name)).AddComponent<RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    // The size delta is added to the area between the anchors, so zero means exactly the parent's
    // size, and the child follows when the parent is resized.
    rect.SetSizeDelta({0, 0});
    return rect.GetGameObject();
}

GameObject& Place(GameObject& parent, std::string name, Vector2 offset, Vector2 size) {
    auto& rect = parent.CreateChild(std::move(name)).AddComponent<RectTransform>();
    // The anchors are left at their default. A caller that moves them afterwards keeps these
    // numbers but changes the point they are measured from.
    rect.SetAnchoredPosition(offset);
    rect.SetSizeDelta(size);
    return rect.GetGameObject();
}

GameObject& TopStrip(GameObject& parent, std::string name, float height) {
    auto& rect = parent.CreateChild(std::move(name)).AddComponent<RectTransform>();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});
    // With the pivot on the top edge the strip hangs down from it: a height of 150 covers 0 to
    // -150. A centred pivot would push half of it above the parent.
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({0, height});
    return rect.GetGameObject();
}

Image& AddImage(GameObject& object, Color color, Touches touches) {
    auto& image = object.AddComponent<Image>();
    image.color = color;
    image.raycastTarget = touches == Touches::Blocked;
    return image;
}

Label& AddText(GameObject& object, std::string_view text, float fontSize, Color color) {
    auto& label = object.AddComponent<Label>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = color;
    label.horizontalAlignment = Platform::Engine::HorizontalAlignment::Center;
    label.verticalAlignment = Platform::Engine::VerticalAlignment::Middle;
    // Without wrapping the text stays on one line, so the width AddButton measures is that of the
    // full caption.
    label.enableWordWrapping = false;
    // Labels ignore touches, so a tap on a caption reaches the button's image behind it.
    label.raycastTarget = false;
    return label;
}

UI::TextView& AddTextView(GameObject& object, const std::string& format, int arguments, float fontSize, Color color) {
    auto& label = AddText(object, "", fontSize, color);
    auto& view = object.AddComponent<UI::TextView>();
    // The view writes into the label on the same object, which stays empty until the view is given
    // something to show.
    view.text = Handle<Label>(label);
    view.format = format;
    view.formatArgumentCount = arguments;
    return view;
}

Platform::Engine::Slider& AddBar(GameObject& object) {
    auto& slider = object.AddComponent<Platform::Engine::Slider>();
    slider.SetInteractable(false);
    // Created before the fill, so that the fill is drawn over it.
    AddImage(Stretch(object, "Back"), Style::BarTrack, Touches::PassThrough);
    GameObject& fill = Stretch(object, "Fill");
    AddImage(fill, Style::BarFill, Touches::PassThrough);
    // The slider shows its value through this rect, so it must be the fill's and not the back's.
    slider.fillRect = *fill.GetComponent<Platform::Engine::RectTransform>();
    return slider;
}

Button& AddButton(GameObject& parent, std::string name, std::string_view caption, Color color, Vector2 offset,
                  Vector2 size) {
    GameObject& object = Place(parent, std::move(name), offset, size);
    // The image has to take touches: the caption lets them through, so this is the part of the
    // button that can be hit.
    Image& image = AddImage(object, color, Touches::Blocked);
    auto& button = object.AddComponent<Button>();
    button.targetGraphic = Handle<Platform::Engine::Graphic>(image);
    Label& label = AddText(Stretch(object, "Caption"), "<b>" + std::string(caption) + "</b>", 52, Style::ButtonText);
    // A caption wider than its button shrinks to fit, with a margin each
    // side, rather than spilling over its neighbours.
    const float room = size.x - 2 * Style::ButtonCaptionMargin;
    const float width = label.Measure().x;
    // Scales the font by the ratio of room to width: with 320 units of room and a caption 400
    // wide, 52 becomes 41.6. The minimum size wins over the fit, so a very long caption can still
    // be wider than its room. If the margins leave no room at all, the size stays at 52, which
    // avoids a zero or negative scale.
    if (width > room && room > 0) label.fontSize = std::max(Style::MinButtonFontSize, label.fontSize * room / width);
    return button;
}

// Returns the panel and not the title, so callers place their content relative to the panel's
// centre and must keep clear of the title.
GameObject& AddPanel(GameObject& root, std::string_view title) {
    GameObject& panel = Place(root, "Panel", {0, 0}, Style::PanelSize);
    AddImage(panel, Style::Panel, Touches::Blocked);
    AddText(Place(panel, "Title", Style::PanelTitleOffset, {760, 110}), "<b>" + std::string(title) + "</b>", 68,
            Style::PanelText);
    return panel;
}

}  // namespace Halvex::Cragwight::Scenes::ScreenBuilder

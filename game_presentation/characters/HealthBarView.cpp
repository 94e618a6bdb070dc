/*
 * Builds the object tree of a health bar in two levels: a holder with the presenter, and below it
 * the canvas with the slider. The presenter gets the slider last, when its parts exist.
 */
#include "game_presentation/characters/HealthBarView.h"

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Transform.h"

namespace Halvex::Cragwight::Characters::Presentation {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;

namespace {

// Anchors at opposite corners with no extra size make the child cover its parent exactly, whatever
// size the parent has.
RectTransform& Stretched(GameObject& parent, const char* name, Platform::Engine::Color color) {
    GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    auto& image = object.AddComponent<Image>();
    image.color = color;
    image.raycastTarget = false;
    return rect;
}

}  // namespace

HealthBarPresenter& AddHealthBar(GameObject& parent, const HealthBarStyle& style) {
    GameObject& holder = parent.CreateChild("Health");
    holder.AddComponent<Platform::Engine::Transform>().SetLocalPosition({style.offset.x, style.offset.y, 0});
    auto& presenter = holder.AddComponent<HealthBarPresenter>();

    // An object of its own, because the presenter deactivates the slider's object; on the holder
    // that would switch off the presenter too.
    GameObject& bar = holder.CreateChild("Bar");
    auto& rect = bar.AddComponent<RectTransform>();
    rect.SetSizeDelta(style.size);
    auto& canvas = bar.AddComponent<Platform::Engine::Canvas>();
    canvas.renderMode = Platform::Engine::RenderMode::WorldSpace;
    auto& slider = bar.AddComponent<Platform::Engine::Slider>();
    slider.SetInteractable(false);
    // Created before the fill: later siblings are drawn over earlier ones, so the other order
    // would cover the fill.
    Stretched(bar, "Back", style.back);
    slider.fillRect = Stretched(bar, "Fill", style.fill);
    presenter.slider = slider;
    return presenter;
}

}  // namespace Halvex::Cragwight::Characters::Presentation

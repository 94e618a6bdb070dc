#pragma once

#include <memory>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Halvex::Cragwight::Presentation {

// The look of a list entry of the build pop-ups, in canvas units.
struct SelectableEntryStyle {
    // Four to a row of the pop-up's list.
    static constexpr float Size = 180;
    static constexpr Platform::Engine::Color Frame = Platform::Engine::Color::FromRgba32(0x3B3550FF);
    static constexpr Platform::Engine::Color Highlight = Platform::Engine::Color::FromRgba32(0xF2B648FF);
};

// An entry's object tree on `root` (the template of a pop-up's pooled
// list): a framed square button with the configuration's picture and a
// highlight ring shown while it is chosen, wired to an Entry presenter.
template <class Entry>
Entry& BuildSelectableEntryTemplate(
    Platform::Engine::GameObject& root,
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<typename Entry::Controller>> controller) {
    using namespace Platform::Engine;
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta({SelectableEntryStyle::Size, SelectableEntryStyle::Size});
    auto& entry = root.AddComponent<Entry>();
    entry.controller = std::move(controller);

    auto stretch = [](GameObject& parent, const char* name, float inset) -> GameObject& {
        // A child inset from every edge of its parent.
        GameObject& child = parent.CreateChild(name);
        auto& childRect = child.AddComponent<RectTransform>();
        childRect.SetAnchorMin({0, 0});
        childRect.SetAnchorMax({1, 1});
        childRect.SetSizeDelta({-2 * inset, -2 * inset});
        return child;
    };
    GameObject& highlight = stretch(root, "Selected", 0);
    auto& selected = highlight.AddComponent<Image>();
    selected.color = SelectableEntryStyle::Highlight;
    selected.raycastTarget = false;
    selected.SetEnabled(false);
    GameObject& frame = stretch(root, "Frame", 10);
    auto& background = frame.AddComponent<Image>();
    background.color = SelectableEntryStyle::Frame;
    auto& button = frame.AddComponent<Button>();
    button.targetGraphic = Handle<Graphic>(background);
    GameObject& iconObject = stretch(frame, "Icon", 16);
    auto& picture = iconObject.AddComponent<Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;

    entry.icon = picture;
    entry.button = button;
    entry.selectedImage = selected;
    return entry;
}

}  // namespace Halvex::Cragwight::Presentation

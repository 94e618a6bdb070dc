#pragma once

#include <memory>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "scenes_ui/tooltips/Tooltip.h"
#include "scenes_ui/ui/TextView.h"

namespace Halvex::Tooltips::Presentation {

// Shows one tooltip and follows its anchor every frame: the anchor's world
// position, projected onto the canvas and kept inside the parent's rectangle.
// The presenter's object needs a layout rect with a parent rect.
class TooltipPresenter : public ReactiveAssets::ReactiveAssetReferenceComponent<Tooltip> {
public:
    // --- Editor-set fields ---
    // The canvas the tooltip is drawn on.
    Platform::Engine::Handle<Platform::Engine::Canvas> canvas;
    // The camera that sees the anchors.
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<Platform::Engine::Camera>> activeCamera;
    Platform::Engine::Handle<UI::TextView> textView;

    // One follow step; the per-frame update stream calls it while a tooltip
    // is shown.
    void UpdateView();

protected:
    void OnModelChanged(const std::shared_ptr<Tooltip>& tooltip) override;
    void OnModelChangedToNull() override { shown.reset(); }

private:
    std::shared_ptr<Tooltip> shown;
};

}  // namespace Halvex::Tooltips::Presentation

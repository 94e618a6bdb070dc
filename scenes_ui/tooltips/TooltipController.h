#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveDictionary.h"
#include "platform/runtime/IDisposable.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskScope.h"
#include "scenes_ui/tooltips/ITooltipController.h"

// Tooltips:
// - Tooltips (`halvex_scenes_ui_tooltips`, `Halvex::Tooltips`, presenters in
//   `...::Presentation`; kind "TooltipControllerReactiveAsset",
//   `RegisterTooltipKinds`). An anchor is a
//   `shared_ptr<IReadOnlyReactiveProperty<Handle<Transform>>>` and the active
//   tooltips are keyed by that object's identity. The controller keeps one
//   removal timer (a scaled-time `Delay` in its `TaskScope`; every add and
//   removal cancels the pending one with `CancelAll`). A tooltip that a removal
//   observer adds gets the scope's fresh token, so it keeps its timer. The anchor watch holds its tooltip weakly,
//   because the tooltip holds the anchor. The controller's destructor cancels the timer and ends every watch, so
//   nothing calls back into a controller that is gone. The presenter projects through the world camera to a screen
//   point, then into the parent rect with the root canvas's event camera (overlay and camera canvases alike). While the
//   camera asset holds no camera it leaves the position as it is.

namespace Halvex::Tooltips {

// Keeps the active tooltips and removes each when its anchor goes or its
// time is up. There is one removal timer for the whole controller: every add
// and every removal cancels the pending one, so with several tooltips at once
// only the newest one's time runs.
class TooltipController final : public ITooltipController, public Platform::Runtime::IDisposable {
public:
    TooltipController() = default;
    TooltipController(const TooltipController&) = delete;
    TooltipController& operator=(const TooltipController&) = delete;
    // A pending timer must never resume into a controller that is gone.
    ~TooltipController() override;

    ActiveTooltipDictionary& ActiveTooltips() override { return activeTooltips; }
    void AddTooltip(const AnchorPtr& sceneAnchor, Platform::Engine::Vector2 distanceFromAnchor, float showSeconds,
                    std::string_view text, OtherTooltips otherTooltips,
                    const std::vector<std::string>& textArguments) override;

    // Cancels the pending removal timer.
    void Dispose() override;

private:
    void RemoveTooltipImmediately(const TooltipPtr& tooltip);
    void CancelTimer();
    Platform::Tasks::Task<void> RemoveAfter(TooltipPtr tooltip, float showSeconds,
                                            Platform::Tasks::CancellationToken token);

    Platform::Reactive::ReactiveDictionary<AnchorPtr, TooltipPtr> activeTooltips;
    std::unordered_map<TooltipPtr, std::shared_ptr<Platform::Reactive::CompositeDisposable>> tooltipSubscriptions;
    std::vector<TooltipPtr> tooltipPool;
    // The one removal timer; last, so it ends before the rest goes.
    Platform::Tasks::TaskScope timer;
};

}  // namespace Halvex::Tooltips

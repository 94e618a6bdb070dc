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

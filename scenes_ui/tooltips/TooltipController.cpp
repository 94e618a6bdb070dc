#include "scenes_ui/tooltips/TooltipController.h"

#include <utility>

#include "platform/tasks/Waits.h"

namespace Halvex::Tooltips {

TooltipController::~TooltipController() {
    CancelTimer();
    // The anchor watches call back into this controller.
    for (auto& [tooltip, subscriptions] : tooltipSubscriptions) subscriptions->Dispose();
}

void TooltipController::AddTooltip(const AnchorPtr& sceneAnchor, Platform::Engine::Vector2 distanceFromAnchor,
                                   float showSeconds, std::string_view text, OtherTooltips otherTooltips,
                                   const std::vector<std::string>& textArguments) {
    if (!sceneAnchor) throw Platform::Runtime::ArgumentNullException("sceneAnchor");
    if (otherTooltips == OtherTooltips::Cleared) {
        for (const TooltipPtr& active : activeTooltips.Values()) RemoveTooltipImmediately(active);
        activeTooltips.Clear();
        tooltipSubscriptions.clear();
    }

    TooltipPtr tooltip;
    if (tooltipPool.empty()) {
        tooltip = std::make_shared<Tooltip>();
    } else {
        tooltip = std::move(tooltipPool.back());
        tooltipPool.pop_back();
    }
    tooltip->Set(sceneAnchor, distanceFromAnchor, text, textArguments);

    activeTooltips.Add(sceneAnchor, tooltip);

    auto subscriptions = std::make_shared<Platform::Reactive::CompositeDisposable>();
    tooltipSubscriptions[tooltip] = subscriptions;
    // The current value arrives inside Subscribe: an anchor that is already
    // gone removes the tooltip right after its add.
    // Held weakly: the tooltip holds the anchor, which holds this watch.
    subscriptions->Add(sceneAnchor->Subscribe([this, weakTooltip = std::weak_ptr<Tooltip>(tooltip)](
                                                  const Platform::Engine::Handle<Platform::Engine::Transform>& anchor) {
        if (anchor) return;
        if (TooltipPtr watched = weakTooltip.lock()) RemoveTooltipImmediately(watched);
    }));

    CancelTimer();
    timer.Run(RemoveAfter(tooltip, showSeconds, timer.Token()));
}

Platform::Tasks::Task<void> TooltipController::RemoveAfter(TooltipPtr tooltip, float showSeconds,
                                                           Platform::Tasks::CancellationToken token) {
    // A cancelled wait ends here with the cancellation, quietly.
    co_await Platform::Tasks::Delay(showSeconds, token);
    // Cancels this timer's own token; an observer of the removal may add a
    // tooltip, whose new timer takes the scope's next token.
    RemoveTooltipImmediately(tooltip);
}

void TooltipController::RemoveTooltipImmediately(const TooltipPtr& tooltip) {
    CancelTimer();
    auto found = tooltipSubscriptions.find(tooltip);
    if (found == tooltipSubscriptions.end()) return;
    // Held here: disposing the composite may end the handler that called us.
    std::shared_ptr<Platform::Reactive::CompositeDisposable> subscriptions = std::move(found->second);
    tooltipSubscriptions.erase(found);
    activeTooltips.Remove(tooltip->SceneAnchor(), tooltip);
    subscriptions->Dispose();
    tooltipPool.push_back(tooltip);
}

void TooltipController::CancelTimer() {
    timer.CancelAll();
}

void TooltipController::Dispose() {
    timer.CancelAll();
}

}  // namespace Halvex::Tooltips

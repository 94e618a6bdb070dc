/*
 * Fills the pop-up from the idle income controller once, when it is bound, and wires its buttons.
 * A close button sends out icons for the reward and claims it; the ad button runs a task that
 * sends out twice as many if the controller reports the reward as doubled. Both ways turn the
 * reward into a number of icons with IconCount and pass through Burst, which does nothing without
 * a controller or a positive count.
 */
#include "game_presentation/hud/IdlePopUpPresenter.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/extensions/TimeSpanExtensions.h"
#include "game/ids/ItemIds.h"
#include "scenes_ui/scene_management/SceneRoot.h"

namespace Halvex::Cragwight::IdleIncome::Presentation {

using SceneManagement::SceneManagementExtensions;

std::int32_t IdlePopUpPresenter::IconCount(BigNumber reward) {
    const float amount = reward.ToFloat();
    // Written as a negation so that NaN gives 0 as well.
    if (!(amount > 0)) return 0;
    // Converting a float beyond the integer's range is undefined, so the limit is tested first. As
    // a float the maximum rounds up to 2147483648, and everything below that fits.
    if (amount >= static_cast<float>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    // The fraction is cut off: a reward of 0.9 gives 0 icons.
    return static_cast<std::int32_t>(amount);
}

void IdlePopUpPresenter::OnModelChanged(const std::shared_ptr<IIdleIncomeController>& controller) {
    const BigNumber reward = controller->LastIdleReward();
    rewardPresenter.Present<BigNumber>(ItemIds::Currencies::SoftCurrency, reward);
    if (auto* view = timerText.Get()) {
        view->Set(Extensions::TimeSpanExtensions::Format(controller->CurrentIdleTime()), 0);
        view->Set(Extensions::TimeSpanExtensions::Format(controller->MaxIdleTime()), 1);
    }
    if (auto* slider = idleTimeSlider.Get()) {
        const double max = controller->MaxIdleTime().TotalSeconds();
        // 1800 seconds of 7200 fill the slider to 0.25; a maximum of zero shows it empty instead
        // of dividing by zero.
        slider->SetValue(max > 0 ? static_cast<float>(controller->CurrentIdleTime().TotalSeconds() / max) : 0.0f);
    }

    std::weak_ptr<IIdleIncomeController> weak = controller;
    for (const auto& button : closeButtons) {
        if (auto* live = button.Get()) {
            ModelSubscriptions().Add(SceneManagementExtensions::SubscribeWhereSceneIsInteractable(
                *live->OnClickAsObservable(), *this, [this, weak](const Platform::Runtime::Unit&) {
                    auto owner = weak.lock();
                    if (!owner) return;
                    // Counted before the claim, so the icons do not depend on what claiming does
                    // to the last reward.
                    Burst(IconCount(owner->LastIdleReward()), ClaimIconLimit);
                    owner->ClaimIdleReward();
                }));
        }
    }
    if (auto* button = watchAdButton.Get()) {
        // The task can outlast the presenter while the ad runs, so it gets a handle to look up
        // afterwards instead of a bare pointer.
        Platform::Engine::Handle<IdlePopUpPresenter> self(this);
        ModelSubscriptions().Add(SceneManagementExtensions::SubscribeWhereSceneIsInteractable(
            *button->OnClickAsObservable(), *this,
            [self, weak](const Platform::Runtime::Unit&) { return WatchDoubleIncomeAd(self, weak); },
            SceneManagement::InputWhileRunning::Dropped));
    }
}

Platform::Tasks::Task<void> IdlePopUpPresenter::WatchDoubleIncomeAd(Platform::Engine::Handle<IdlePopUpPresenter> self,
                                                                    std::weak_ptr<IIdleIncomeController> weak) {
    auto owner = weak.lock();
    if (!owner) co_return;
    // Taken before the wait, so a reward changed in the meantime does not alter the icons. The
    // owner pointer keeps the controller alive until the task ends.
    const std::int32_t count = IconCount(owner->LastIdleReward());
    Platform::Tasks::Task<bool> watching = owner->WatchDoubleIncomeAd();
    const bool doubled = co_await watching;
    // Doubling stops at the integer's maximum: counts above 1073741823 would overflow.
    const std::int32_t twice =
        count > std::numeric_limits<std::int32_t>::max() / 2 ? std::numeric_limits<std::int32_t>::max() : count * 2;
    if (doubled) {
        if (IdlePopUpPresenter* live = self.Get()) live->Burst(twice, DoubleIconLimit);
    }
}

void IdlePopUpPresenter::Burst(std::int32_t count, std::int32_t limit) {
    auto controller = flyingIconsController ? flyingIconsController->Value() : nullptr;
    if (!controller || count <= 0) return;
    // Without a source transform the icons start from the zero vector.
    Platform::Engine::Vector3 source{};
    if (auto* transform = flyingIconsSource.Get()) source = transform->Position();
    controller->Burst(source, count, limit);
}

}  // namespace Halvex::Cragwight::IdleIncome::Presentation

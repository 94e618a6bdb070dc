/*
 * Shows whether a purchase requirement is met and, if not, how long until it is. SetUp subscribes
 * to the requirement's flag, the first value arrives within that call, and each change switches
 * the objects and sets the countdown if needed. The daily presenter asks the clock for the time
 * until midnight; the timed one subtracts the clock's current time from the requirement's own
 * timestamp.
 */
#include <utility>

#include "inventory/shop/presenters/DailyPurchaseOptionRequirementPresenter.h"
#include "inventory/shop/presenters/RequirementCountdowns.h"
#include "inventory/shop/presenters/TimedPurchaseOptionRequirementPresenter.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Shop::Presentation {

namespace RequirementCountdowns {

void Show(const Platform::Engine::Handle<Platform::Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Count(const Platform::Engine::Handle<UI::TimeSpanView>& view, Platform::Runtime::TimeSpan timeLeft) {
    if (!view) return;
    view->SetTimespan(timeLeft, {});
}

TimeProviders::ITimeProvider& Clock(
    const std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<TimeProviders::ITimeProvider>>& timeProvider) {
    if (!timeProvider) throw Platform::Runtime::NullReferenceException("The countdown has no timeProvider");
    std::shared_ptr<TimeProviders::ITimeProvider> clock = timeProvider->Value();
    if (!clock) throw Platform::Runtime::NullReferenceException("No time provider is bound");
    return *clock;
}

}  // namespace RequirementCountdowns

void DailyPurchaseOptionRequirementPresenter::SetUp(std::shared_ptr<DailyPurchaseOptionRequirement> requirement) {
    if (!requirement) throw Platform::Runtime::ArgumentNullException("requirement");
    // A presenter can be set up again, so the previous requirement's callback must go before the
    // new one is added.
    disposables.Clear();
    disposables.Add(requirement->IsFulfilled()->Subscribe([this](bool value) { OnIsFulfilledChanged(value); }));
}

void DailyPurchaseOptionRequirementPresenter::OnIsFulfilledChanged(bool isFulfilled) {
    RequirementCountdowns::Show(isAvailableText, isFulfilled);
    RequirementCountdowns::Show(isUnavailableObject, !isFulfilled);
    if (timeUntilAvailableText) RequirementCountdowns::Show(timeUntilAvailableText->GetGameObject(), !isFulfilled);
    // The clock is fetched before Count looks at the view, so timeProvider must be bound for an
    // unfulfilled requirement even without a countdown view.
    if (!isFulfilled)
        RequirementCountdowns::Count(timeUntilAvailableText,
                                     RequirementCountdowns::Clock(timeProvider).GetTimeUntilMidnight());
}

void TimedPurchaseOptionRequirementPresenter::SetUp(std::shared_ptr<TimedPurchaseOptionRequirement> requirement) {
    if (!requirement) throw Platform::Runtime::ArgumentNullException("requirement");
    // Stored before Subscribe, because the callback can run inside it and reads
    // NextAvailableTimestamp from this field.
    this->requirement = std::move(requirement);
    disposables.Clear();
    disposables.Add(this->requirement->IsFulfilled()->Subscribe([this](bool value) { OnIsFulfilledChanged(value); }));
}

void TimedPurchaseOptionRequirementPresenter::OnIsFulfilledChanged(bool isFulfilled) {
    RequirementCountdowns::Show(isAvailableText, isFulfilled);
    if (timeUntilAvailableText) RequirementCountdowns::Show(timeUntilAvailableText->GetGameObject(), !isFulfilled);
    // With the next use at 15:00 and the clock at 14:20, the view is given 40 minutes.
    if (!isFulfilled)
        RequirementCountdowns::Count(timeUntilAvailableText, requirement->NextAvailableTimestamp()->Value() -
                                                                 RequirementCountdowns::Clock(timeProvider).GetNow());
}

}  // namespace Halvex::Shop::Presentation

/*
 * Follows a value through two levels: the outer subscription tracks which property is referenced,
 * the inner one that property's number.
 */
#include "scenes_ui/ui/AmountView.h"

#include "platform/runtime/Exceptions.h"
#include "platform/text/NumberFormat.h"

namespace Halvex::UI {

void AmountView::OnEnable() {
    if (!amount) throw Platform::Runtime::NullReferenceException("AmountView has no amount reference");
    Release(propertySubscription);
    propertySubscription = amount->Subscribe(
        [this](const std::shared_ptr<AmountProperty>& property) { OnAmountPropertyChanged(property); });
}

void AmountView::OnDisable() {
    // The outer one ends first, so no property change can start a new inner subscription after the
    // release.
    Release(propertySubscription);
    Release(amountSubscription);
}

void AmountView::OnAmountPropertyChanged(const std::shared_ptr<AmountProperty>& property) {
    // Released before the null check, so the old property stops writing even when none replaces
    // it; the last text then stays.
    Release(amountSubscription);
    if (!property) return;
    amountSubscription =
        property->Subscribe([this](std::int32_t value) { SetText(Platform::Text::FormatInteger(value), 0); });
}

void AmountView::Release(Platform::Reactive::DisposablePtr& subscription) {
    if (subscription) {
        subscription->Dispose();
        subscription = nullptr;
    }
}

}  // namespace Halvex::UI

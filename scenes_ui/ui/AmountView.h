#pragma once

#include <cstdint>
#include <memory>

#include "core/reactive_assets/ReactiveAssetReference.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "scenes_ui/ui/TextViewBase.h"

namespace Halvex::UI {

// Shows an observable int (an amount) that arrives through a reference:
// each int in its decimal text as argument 0.
//
// Both subscriptions end on disable, so a later enable subscribes once, not
// twice.
class AmountView : public TextViewBase {
public:
    using AmountProperty = Platform::Reactive::IReadOnlyReactiveProperty<std::int32_t>;

    // Editor-set; its value is the property to show, or null.
    std::shared_ptr<ReactiveAssets::ReactiveAssetReference<AmountProperty>> amount;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAmountPropertyChanged(const std::shared_ptr<AmountProperty>& property);
    static void Release(Platform::Reactive::DisposablePtr& subscription);

    Platform::Reactive::DisposablePtr propertySubscription;
    Platform::Reactive::DisposablePtr amountSubscription;
};

}  // namespace Halvex::UI

#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "inventory/shop/options/IPurchaseOption.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Halvex::Shop {

// The base of every option: it follows the requirements' flags from
// Initialize to Dispose and keeps IsAvailable at "all of them fulfilled"
// (an option with no requirements is available once initialized). Options
// are shared: a payment in progress keeps its option alive.
class PurchaseOption : public IPurchaseOption, public std::enable_shared_from_this<PurchaseOption> {
public:
    PurchaseOption(const PurchaseOption&) = delete;
    PurchaseOption& operator=(const PurchaseOption&) = delete;
    ~PurchaseOption() override;

    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsAvailable() const override { return isAvailable; }
    const std::vector<PurchaseOptionRequirementPtr>& Requirements() const override { return requirements; }

    // A requirement listed twice fails with ArgumentException.
    void Initialize() override;
    void Dispose() override;

protected:
    explicit PurchaseOption(std::vector<PurchaseOptionRequirementPtr> requirements);

    void UpdateIsAvailable();
    bool AreRequirementsFulfilled() const;
    // Tells every requirement of the use, in list order.
    void UseRequirements();
    static Result Success() { return Result(true, ""); }
    static Result Failure(std::string_view reason) { return Result(false, std::string(reason)); }

private:
    std::vector<PurchaseOptionRequirementPtr> requirements;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isAvailable =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
    std::unordered_map<IPurchaseOptionRequirement*, Platform::Reactive::DisposablePtr> requirementSubscriptions;
};

}  // namespace Halvex::Shop

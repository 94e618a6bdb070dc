#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/lifecycle/IInitializable.h"
#include "inventory/shop/options/IReadOnlyPurchaseOption.h"
#include "platform/runtime/IDisposable.h"
#include "platform/tasks/Task.h"

namespace Halvex::Shop {

class IPurchaseOption : public virtual IReadOnlyPurchaseOption,
                        public virtual IInitializable,
                        public virtual Platform::Runtime::IDisposable {
public:
    // The outcome of a payment: shortfalls are results, never exceptions.
    // A success carries the empty reason.
    struct Result {
        Result(bool isSuccess, std::string failureReason)
            : IsSuccess(isSuccess), FailureReason(std::move(failureReason)) {}

        bool IsSuccess;
        std::string FailureReason;
    };

    // Pays. After a success every requirement has been told of the use.
    virtual Platform::Tasks::Task<Result> TryFulfill() = 0;
    // Returns what the last successful TryFulfill took, for a purchase that
    // could not be completed after the payment; an ad watched or a free
    // purchase has nothing to give back.
    virtual void GiveBackPayment() = 0;
};

using PurchaseOptionPtr = std::shared_ptr<IPurchaseOption>;

}  // namespace Halvex::Shop

#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "inventory/shop/insufficient_amount/IInsufficientAmountHandler.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Inventory {

// Several handlers tried one after the other with the same missing amount:
// the first outcome other than `None` ends the walk and is the result.
// Empty, or every handler `None`: `None`. A collection of its handlers.
template <InventoryAmount T>
class CompositeInsufficientAmountHandler final : public IInsufficientAmountHandler<T> {
public:
    Platform::Tasks::Task<InsufficientAmountHandlerOutcome> Handle(T missingAmount) override {
        // A copy: a handler may change the list while the walk waits on it.
        std::vector<InsufficientAmountHandlerPtr<T>> walk = handlers;
        for (const InsufficientAmountHandlerPtr<T>& handler : walk) {
            const InsufficientAmountHandlerOutcome outcome = co_await handler->Handle(missingAmount);
            if (outcome != InsufficientAmountHandlerOutcome::None) co_return outcome;
        }
        co_return InsufficientAmountHandlerOutcome::None;
    }

    std::size_t Count() const { return handlers.size(); }
    bool IsReadOnly() const { return false; }
    void Add(InsufficientAmountHandlerPtr<T> handler) {
        if (!handler) throw Platform::Runtime::ArgumentNullException("handler");
        handlers.push_back(std::move(handler));
    }
    void Clear() { handlers.clear(); }
    bool Contains(const InsufficientAmountHandlerPtr<T>& handler) const {
        return std::find(handlers.begin(), handlers.end(), handler) != handlers.end();
    }
    void CopyTo(std::span<InsufficientAmountHandlerPtr<T>> array, std::size_t arrayIndex) const {
        if (arrayIndex > array.size() || array.size() - arrayIndex < handlers.size())
            throw Platform::Runtime::ArgumentException(
                "Destination array is not long enough to copy all the items in the collection.");
        std::copy(handlers.begin(), handlers.end(), array.begin() + static_cast<std::ptrdiff_t>(arrayIndex));
    }
    // The first occurrence; false when there is none.
    bool Remove(const InsufficientAmountHandlerPtr<T>& handler) {
        auto found = std::find(handlers.begin(), handlers.end(), handler);
        if (found == handlers.end()) return false;
        handlers.erase(found);
        return true;
    }
    auto begin() const { return handlers.begin(); }
    auto end() const { return handlers.end(); }

private:
    std::vector<InsufficientAmountHandlerPtr<T>> handlers;
};

}  // namespace Halvex::Inventory

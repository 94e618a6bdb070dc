#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/runtime/IDisposable.h"

namespace Platform::Reactive {

// The subscriber list behind every publisher of this layer (properties,
// subjects, events). Its rules:
// - a broadcast reaches the handlers present when it starts, in
//   subscription order; a handler added during it is not part of it;
// - a handler removed during a broadcast (of this or an enclosing, nested
//   one) receives nothing more from it;
// - removal during a broadcast only marks the slot; the handler is released
//   once the outermost broadcast has ended, so no handler is destroyed while
//   it runs;
// - a broadcast iterates by index over a stable vector: it allocates
//   nothing and copies nothing.
// The list must outlive its broadcasts; a subscription may outlive the list
// (its Dispose then does nothing).
template <class Handler>
class ObserverList {
public:
    class Subscription final : public Runtime::IDisposable {
    public:
        Subscription(ObserverList* owner, Handler handler) : owner(owner), handler(std::move(handler)) {}
        void Dispose() override {
            if (owner) owner->Remove(*this);
        }

    private:
        friend class ObserverList;
        ObserverList* owner;
        Handler handler;
    };

    ObserverList() = default;
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;

    ~ObserverList() {
        for (auto& slot : slots) {
            if (slot) slot->owner = nullptr;
        }
    }

    std::shared_ptr<Runtime::IDisposable> Add(Handler handler) {
        auto subscription = std::make_shared<Subscription>(this, std::move(handler));
        slots.push_back(subscription);
        ++liveCount;
        return subscription;
    }

    template <class Invoke>
    void ForEach(Invoke&& invoke) {
        const std::size_t end = slots.size();
        BroadcastScope scope(*this);
        for (std::size_t i = 0; i < end; ++i) {
            Subscription* slot = slots[i].get();
            if (slot == nullptr || slot->owner == nullptr) continue;
            invoke(slot->handler);
        }
    }

    // Removes every handler; a running broadcast reaches none of them again.
    void Clear() {
        for (auto& slot : slots) {
            if (slot && slot->owner) {
                slot->owner = nullptr;
                hasTombstones = true;
            }
        }
        liveCount = 0;
        if (depth == 0) Compact();
    }

    std::size_t Count() const { return liveCount; }
    bool Empty() const { return liveCount == 0; }
    bool IsBroadcasting() const { return depth > 0; }

private:
    struct BroadcastScope {
        explicit BroadcastScope(ObserverList& list) : list(list) { ++list.depth; }
        ~BroadcastScope() {
            if (--list.depth == 0 && list.hasTombstones) list.Compact();
        }
        ObserverList& list;
    };

    void Remove(Subscription& subscription) {
        subscription.owner = nullptr;
        --liveCount;
        hasTombstones = true;
        if (depth == 0) Compact();
    }

    // Runs as a broadcast of its own: a handler's destructor may subscribe,
    // unsubscribe or publish on this list, and that must not disturb the
    // vector being compacted.
    void Compact() {
        ++depth;
        while (hasTombstones) {
            hasTombstones = false;
            std::size_t kept = 0;
            for (std::size_t i = 0; i < slots.size(); ++i) {
                if (slots[i] && slots[i]->owner) {
                    if (i != kept) slots[kept] = std::move(slots[i]);
                    ++kept;
                } else if (slots[i]) {
                    std::shared_ptr<Subscription> dead = std::move(slots[i]);
                    Handler released = std::move(dead->handler);
                    dead->handler = Handler{};
                }
            }
            slots.resize(kept);
        }
        --depth;
    }

    std::vector<std::shared_ptr<Subscription>> slots;
    std::size_t liveCount = 0;
    int depth = 0;
    bool hasTombstones = false;
};

}  // namespace Platform::Reactive

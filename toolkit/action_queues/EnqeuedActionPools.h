#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/tasks/Task.h"
#include "toolkit/action_queues/EnqeuedSyncAction.h"
#include "toolkit/action_queues/EnqeuedTask.h"
#include "toolkit/action_queues/EnquedSyncAction.h"

namespace Halvex::ActionQueues {

// The idle entries of one queue: a stack per kind, and for the kinds with a
// result one stack per result type. Spawning takes the top entry (or makes
// one), gives it its work, a fresh completion source and a callback that
// pushes it back onto the stack it came from. Entries are never freed while
// the pools live; once the stacks have grown, spawning allocates only the
// completion source.
class EnqeuedActionPools {
public:
    EnqeuedActionPools() = default;
    EnqeuedActionPools(const EnqeuedActionPools&) = delete;
    EnqeuedActionPools& operator=(const EnqeuedActionPools&) = delete;

    EnquedSyncAction& SpawnSyncAction(std::function<void()> action) { return Spawn(syncActionPool, std::move(action)); }
    EnqeuedTask<>& SpawnTask(std::function<Platform::Tasks::Task<void>()> task) {
        return Spawn(taskPool, std::move(task));
    }
    template <class M>
    EnqeuedSyncAction<M>& SpawnSyncAction(std::function<M()> task) {
        return Spawn(StackFor<EnqeuedSyncAction<M>>(syncActionPools), std::move(task));
    }
    template <class M>
    EnqeuedTask<M>& SpawnTask(std::function<Platform::Tasks::Task<M>()> task) {
        return Spawn(StackFor<EnqeuedTask<M>>(taskPools), std::move(task));
    }

    // Entries made so far, idle or not.
    std::size_t EntryCount() const { return entries.size(); }

private:
    template <class Entry>
    using Stack = std::vector<Entry*>;

    struct IStack {
        virtual ~IStack() = default;
    };
    template <class Entry>
    struct TypedStack final : IStack {
        Stack<Entry> entries;
    };
    using StacksByResultType = std::unordered_map<std::type_index, std::unique_ptr<IStack>>;

    template <class Entry>
    static Stack<Entry>& StackFor(StacksByResultType& stacks) {
        std::unique_ptr<IStack>& stack = stacks[std::type_index(typeid(Entry))];
        if (!stack) stack = std::make_unique<TypedStack<Entry>>();
        return static_cast<TypedStack<Entry>&>(*stack).entries;
    }

    template <class Entry, class Work>
    Entry& Spawn(Stack<Entry>& stack, Work work) {
        Entry* entry = nullptr;
        if (stack.empty()) {
            auto made = std::make_unique<Entry>();
            entry = made.get();
            entries.push_back(std::move(made));
        } else {
            entry = stack.back();
            stack.pop_back();
        }
        entry->OnSpawned(std::move(work), [&stack](Entry* idle) { stack.push_back(idle); });
        return *entry;
    }

    // Owns every entry; the stacks only point at the idle ones.
    std::vector<std::unique_ptr<IEnqeuedAction<>>> entries;
    StacksByResultType taskPools;
    StacksByResultType syncActionPools;
    Stack<EnqeuedTask<>> taskPool;
    Stack<EnquedSyncAction> syncActionPool;
};

}  // namespace Halvex::ActionQueues

#include "toolkit/action_sequences/ActionSequenceManager.h"

#include <exception>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskScope.h"
#include "platform/tasks/Waits.h"
#include "toolkit/action_sequences/ActionSequence.h"
#include "toolkit/action_sequences/IActionSequenceExtensions.h"

namespace Halvex::ActionSequences {

using Platform::Engine::FramePhase;
using Platform::Tasks::CancellationToken;
using Platform::Tasks::Task;

class ActionSequenceManager::State final : public std::enable_shared_from_this<State> {
public:
    explicit State(FramePhase playerLoopTiming) : playerLoopTiming(playerLoopTiming) {}

    IActionSequence& Get(const ActionSequenceKey& key) {
        const auto found = actionSequencesBeingBuilt.find(key);
        if (found != actionSequencesBeingBuilt.end()) return *found->second;
        runningSequenceCount->SetValue(runningSequenceCount->CurrentValue() + 1);
        ActionSequence& sequence = Spawn();
        actionSequencesBeingBuilt.emplace(key, &sequence);
        builtInOrder.push_back(&sequence);
        return sequence;
    }

    IActionSequence& GetNested(const std::string& id, const std::string& parentId, int index) {
        if (index < 0) throw Platform::Runtime::ArgumentOutOfRangeException("index cannot be negative");
        IActionSequence& parent = Get(parentId);
        std::string nestedKey = id + "_" + parentId + "_" + std::to_string(index);
        const auto found = nestedActionSequencesBeingBuilt.find(nestedKey);
        if (found != nestedActionSequencesBeingBuilt.end()) return *found->second;
        ActionSequence& nested = Spawn();
        nestedActionSequencesBeingBuilt.emplace(std::move(nestedKey), &nested);
        // The parent runs only from RunBuilt, which holds the state, so the
        // state is there when the parent reaches this task.
        IActionSequenceExtensions::Group(parent, index,
                                         [this, &nested]() { return RunNested(shared_from_this(), nested); });
        return nested;
    }

    void Initialize() {
        Platform::Engine::Engine::RequireCurrent();
        StopLoop();
        loop.Run(RunLoop(loop.Token()));
    }

    void StopLoop() { loop.CancelAll(); }

    const std::shared_ptr<Platform::Reactive::ReadOnlyReactiveProperty<bool>>& AnyRunning() const {
        return isAnySequenceRunning;
    }

private:
    ActionSequence& Spawn() {
        if (pool.empty()) {
            sequences.push_back(std::make_unique<ActionSequence>());
            return *sequences.back();
        }
        ActionSequence* sequence = pool.back();
        pool.pop_back();
        return *sequence;
    }

    void Recycle(ActionSequence& sequence) {
        sequence.Reset();
        pool.push_back(&sequence);
    }

    // Every frame at the phase: start what was built, until cancelled (the
    // cancellation ends the task quietly).
    Task<void> RunLoop(CancellationToken token) {
        while (true) {
            co_await Platform::Tasks::Yield(playerLoopTiming, token);
            StartBuilt();
        }
    }

    void StartBuilt() {
        // The frame's keys end before anything starts: a sequence that asks
        // for one while it starts builds for the next occurrence of the phase.
        starting.swap(builtInOrder);
        actionSequencesBeingBuilt.clear();
        nestedActionSequencesBeingBuilt.clear();
        for (ActionSequence* sequence : starting) RunBuilt(shared_from_this(), *sequence).Forget();
        starting.clear();
    }

    static Task<void> RunBuilt(std::shared_ptr<State> self, ActionSequence& sequence) {
        std::exception_ptr failure;
        try {
            co_await sequence.Run();
        } catch (...) {
            failure = std::current_exception();
        }
        self->Recycle(sequence);
        self->runningSequenceCount->SetValue(self->runningSequenceCount->CurrentValue() - 1);
        // Forgotten by the loop: the task layer writes it to the log.
        if (failure) std::rethrow_exception(failure);
    }

    // Holds the state of its own: a parent whose cell fails early ends while
    // this still runs.
    static Task<void> RunNested(std::shared_ptr<State> self, ActionSequence& nested) {
        std::exception_ptr failure;
        try {
            co_await nested.Run();
        } catch (...) {
            failure = std::current_exception();
        }
        self->Recycle(nested);
        // Fails the parent's cell, and so the parent's run.
        if (failure) std::rethrow_exception(failure);
    }

    FramePhase playerLoopTiming;
    std::vector<ActionSequence*> pool;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<int>> runningSequenceCount =
        std::make_shared<Platform::Reactive::ReactiveProperty<int>>(0);
    std::shared_ptr<Platform::Reactive::ReadOnlyReactiveProperty<bool>> isAnySequenceRunning =
        Platform::Reactive::ToReadOnlyReactiveProperty(
            Platform::Reactive::Select(runningSequenceCount, [](int count) { return count > 0; }), false);
    std::unordered_map<ActionSequenceKey, ActionSequence*> actionSequencesBeingBuilt;
    std::unordered_map<std::string, ActionSequence*> nestedActionSequencesBeingBuilt;

    // Owns every sequence ever made; the pool and the maps only point.
    std::vector<std::unique_ptr<ActionSequence>> sequences;
    // The frame's sequences in the order of their first Get: they start so.
    std::vector<ActionSequence*> builtInOrder;
    // Scratch for StartBuilt, reused.
    std::vector<ActionSequence*> starting;
    // The frame loop; last, so it ends before the rest of the state goes.
    Platform::Tasks::TaskScope loop;
};

ActionSequenceManager::ActionSequenceManager(FramePhase playerLoopTiming)
    : state(std::make_shared<State>(playerLoopTiming)) {}

ActionSequenceManager::~ActionSequenceManager() {
    state->StopLoop();
}

IActionSequence& ActionSequenceManager::Get(const ActionSequenceKey& key) {
    return state->Get(key);
}

Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> ActionSequenceManager::IsAnySequenceRunning() const {
    return state->AnyRunning();
}

IActionSequence& ActionSequenceManager::GetNested(const std::string& id, const std::string& parentId, int index) {
    return state->GetNested(id, parentId, index);
}

void ActionSequenceManager::Initialize() {
    state->Initialize();
}

void ActionSequenceManager::Dispose() {
    state->StopLoop();
}

}  // namespace Halvex::ActionSequences

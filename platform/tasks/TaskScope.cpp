#include "platform/tasks/TaskScope.h"

#include <utility>

namespace Platform::Tasks {

// One adopted task: an awaiter of its own that takes the entry out of the
// scope when the task ends. It does not hold the task's state: whatever
// completes the task holds it while it runs (and abandons it when it goes),
// so the entry can never be the last owner of a state that is releasing it.
class TaskScope::Entry final : public detail::TaskContinuation {
public:
    explicit Entry(detail::TaskStateBase& state) : state(state) {}

    void OnCompleted() noexcept override { Finished(); }
    void OnAbandoned() noexcept override { Finished(); }

    void Leave() noexcept {
        if (IsLinked()) state.RemoveContinuation(*this);
    }

    // The list the entry is in (the scope's, or the one being canceled) and
    // where.
    std::list<Entry>* list = nullptr;
    std::list<Entry>::iterator self;

private:
    void Finished() noexcept { list->erase(self); }

    detail::TaskStateBase& state;
};

TaskScope::TaskScope() = default;

TaskScope::~TaskScope() {
    Dispose();
}

std::size_t TaskScope::Count() const {
    return entries.size();
}

void TaskScope::Adopt(std::shared_ptr<detail::TaskStateBase> state) {
    // Failures are the task layer's to report, as for any forgotten task.
    state->Forget();
    if (disposed || !state->IsPending()) return;
    entries.emplace_front(*state);
    Entry& entry = entries.front();
    entry.list = &entries;
    entry.self = entries.begin();
    state->AddContinuation(entry);
}

void TaskScope::CancelAll() {
    // The tasks held now are the ones canceled: work that their cancellation
    // starts (with the fresh token) stays in the scope.
    std::list<Entry> canceling;
    canceling.splice(canceling.end(), entries);
    for (Entry& entry : canceling) entry.list = &canceling;
    const CancellationTokenSource canceled = source;
    if (!disposed) source = CancellationTokenSource();
    // Waits on the token end here, and their tasks leave as they end; what
    // ignores the token is let go.
    canceled.Cancel();
    for (Entry& entry : canceling) entry.Leave();
}

void TaskScope::Dispose() {
    if (disposed) return;
    disposed = true;
    CancelAll();
}

}  // namespace Platform::Tasks

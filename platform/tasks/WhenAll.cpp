/*
 * Combines several task states into one that ends when all have succeeded or when the first has
 * ended. The two entry functions first settle what can be answered at once, and only build a
 * combined state when something is still pending. That state hangs one link on each child; a child
 * that ends calls its link, which forwards to ChildEnded or ChildAbandoned of the derived class.
 * Watch must follow construction, because those handlers call shared_from_this, which needs an
 * owning shared pointer.
 */
#include "platform/tasks/WhenAll.h"

#include <memory>

#include "platform/runtime/Exceptions.h"
#include "platform/tasks/WhenAny.h"

namespace Platform::Tasks::detail {

namespace {

// Watches several tasks for one combined task. The links are intrusive
// awaiters of the children; the combined state owns them and the children.
template <class Derived, class T>
class Combinator : public TaskState<T> {
public:
    // The parameter has been moved from by the time the links are sized, hence `this->children`.
    // This relies on `children` being declared before `links`.
    explicit Combinator(std::vector<std::shared_ptr<TaskStateBase>> children)
        : children(std::move(children)), links(std::make_unique<Link[]>(this->children.size())) {
        remaining = this->children.size();
    }

    // Children can outlive this state, so links they still hold are removed before the array is
    // freed; otherwise they would call into released memory.
    ~Combinator() override {
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (links[i].IsLinked()) children[i]->RemoveContinuation(links[i]);
        }
    }

    void Watch() {
        for (std::size_t i = 0; i < children.size(); ++i) {
            links[i].owner = static_cast<Derived*>(this);
            links[i].index = i;
            children[i]->AddContinuation(links[i]);
        }
    }

protected:
    std::vector<std::shared_ptr<TaskStateBase>> children;
    // Counts links rather than distinct tasks: a task listed twice has two links and is counted
    // down twice.
    std::size_t remaining = 0;
    std::size_t abandoned = 0;

private:
    struct Link final : TaskContinuation {
        Derived* owner = nullptr;
        std::size_t index = 0;
        void OnCompleted() noexcept override { owner->ChildEnded(index); }
        void OnAbandoned() noexcept override { owner->ChildAbandoned(); }
    };
    // An array that is not resized after construction, because the children refer to its elements
    // by address.
    std::unique_ptr<Link[]> links;
};

class WhenAllState final : public Combinator<WhenAllState, void> {
public:
    using Combinator::Combinator;

    void ChildEnded(std::size_t index) noexcept {
        // After the first failure the other children still report here, and their endings must not
        // complete the task again.
        if (!IsPending()) return;
        auto keep = shared_from_this();
        TaskStateBase& child = *children[index];
        // Failed and canceled children take the same path, each passing on its own error. Three
        // successes take `remaining` from 3 to 0, and the last one completes the task.
        if (child.Status() != TaskStatus::Succeeded) {
            Resume(FailAndRelease(child.Error()));
        } else if (--remaining == 0) {
            Resume(SucceedAndRelease());
        }
    }
    // An abandoned child does not lower `remaining`, so the count could no longer reach zero; one
    // is enough to abandon the whole.
    void ChildAbandoned() noexcept { Abandon(); }
};

class WhenAnyState final : public Combinator<WhenAnyState, std::size_t> {
public:
    using Combinator::Combinator;

    void ChildEnded(std::size_t index) noexcept {
        if (!IsPending()) return;
        auto keep = shared_from_this();
        // The value is stored before the state succeeds, so that the resumed code can read it.
        SetValue(index);
        Resume(SucceedAndRelease());
    }
    void ChildAbandoned() noexcept {
        // Any other child can still supply the result, so with three children the first two
        // abandonments are only counted.
        if (++abandoned == children.size()) Abandon();
    }
};

}  // namespace

Task<void> WhenAllStates(std::vector<std::shared_ptr<TaskStateBase>> states) {
    std::size_t pending = 0;
    // A separate pass, so that every state is marked observed before the next loop can return
    // early on a failure.
    for (const auto& state : states) {
        if (!state) throw Runtime::ArgumentException("WhenAll was given an empty task");
        state->MarkObserved();
    }
    for (const auto& state : states) {
        // If several have already failed, the one with the lowest position supplies the error.
        if (state->Status() == TaskStatus::Faulted || state->Status() == TaskStatus::Canceled) {
            return Task<void>::FromException(state->Error());
        }
        if (state->IsPending()) ++pending;
    }
    if (pending == 0) return Task<void>::CompletedTask();
    std::vector<std::shared_ptr<TaskStateBase>> waiting;
    waiting.reserve(pending);
    for (auto& state : states) {
        // Finished children are left out, so `remaining` starts at the pending count. This shifts
        // the indices, which WhenAllState uses only to find its own child.
        if (state->IsPending()) waiting.push_back(std::move(state));
    }
    auto all = std::make_shared<WhenAllState>(std::move(waiting));
    all->Watch();
    return Task<void>(std::move(all));
}

Task<std::size_t> WhenAnyStates(std::vector<std::shared_ptr<TaskStateBase>> states) {
    if (states.empty()) throw Runtime::ArgumentException("WhenAny needs at least one task");
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (!states[i]) throw Runtime::ArgumentException("WhenAny was given an empty task");
        states[i]->MarkObserved();
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (!states[i]->IsPending()) return Task<std::size_t>::FromResult(i);
    }
    // Here all states are pending and the list is passed on whole, so a link's index is also the
    // caller's index.
    auto any = std::make_shared<WhenAnyState>(std::move(states));
    any->Watch();
    return Task<std::size_t>(std::move(any));
}

}  // namespace Platform::Tasks::detail

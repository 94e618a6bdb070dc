/*
 * Sources and tokens forward to a CancellationState, which keeps a linked list of callbacks and
 * notifies each one once, either that it was canceled or that the token is gone. Parent tokens and
 * the CancelAfter timer reach the same Cancel as a direct call. A callback given to
 * CancellationToken::Register lives in an object that holds itself alive until it is notified or
 * disposed. The list and the flags have no locking.
 */
#include "platform/tasks/CancellationToken.h"

#include <exception>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/TaskState.h"

namespace Platform::Tasks {

namespace detail {

// The links of the list are inside the callbacks, so adding and removing allocate nothing. The
// list does not own its callbacks, and each must be removed before it is destroyed. The state must
// be held by a shared_ptr, since Cancel and Dispose call shared_from_this.
class CancellationState : public std::enable_shared_from_this<CancellationState> {
public:
    ~CancellationState() {
        // The timer and the parent links hold references to this state, so they go before the
        // callbacks are notified.
        timer.reset();
        links.clear();
        while (head != nullptr) {
            CancellationCallback& first = *head;
            Remove(first);
            first.OnTokenGone();
        }
    }

    bool IsCanceled() const { return canceled; }
    bool IsDisposed() const { return disposed; }

    void Add(CancellationCallback& callback) {
        callback.state = this;
        callback.previous = tail;
        callback.next = nullptr;
        if (tail != nullptr) {
            tail->next = &callback;
        } else {
            head = &callback;
        }
        tail = &callback;
    }

    // The callback must be in this list: one with no neighbours is taken for the only entry, and
    // head and tail both become null. Clearing `state` makes a later Unregister do nothing.
    void Remove(CancellationCallback& callback) noexcept {
        if (callback.previous != nullptr) {
            callback.previous->next = callback.next;
        } else {
            head = callback.next;
        }
        if (callback.next != nullptr) {
            callback.next->previous = callback.previous;
        } else {
            tail = callback.previous;
        }
        callback.previous = callback.next = nullptr;
        callback.state = nullptr;
    }

    void Cancel() {
        if (canceled || disposed) return;
        // Set before any callback runs, so callbacks see the state as canceled and a nested Cancel
        // returns at once.
        canceled = true;
        // A callback may release the last outside reference to this state while the loop still
        // needs it.
        auto keep = shared_from_this();
        timer.reset();
        // Takes the head afresh each time and removes it before the call, so a callback may
        // unregister itself or others, or destroy itself, without upsetting the loop. Callbacks
        // run in the order they were added.
        while (head != nullptr) {
            CancellationCallback& first = *head;
            Remove(first);
            try {
                first.OnCanceled();
            } catch (...) {
                // One throwing callback does not stop the rest, and Cancel's caller does not see
                // the exception.
                ReportUnhandled(std::current_exception());
            }
        }
    }

    // Does not cancel: callbacks get OnTokenGone instead of OnCanceled. Afterwards Cancel and
    // StartTimer do nothing, but a state canceled earlier still reports it.
    void Dispose() {
        if (disposed) return;
        disposed = true;
        auto keep = shared_from_this();
        timer.reset();
        links.clear();
        while (head != nullptr) {
            CancellationCallback& first = *head;
            Remove(first);
            first.OnTokenGone();
        }
    }

    void Link(const CancellationToken& parent);
    void StartTimer(float seconds, bool unscaled);

private:
    // Cancels this state when a parent token is canceled.
    class ParentLink final : public CancellationCallback {
    public:
        explicit ParentLink(CancellationState& child) : child(child) {}

    protected:
        // Runs inside the parent's Cancel loop, so all the child's callbacks run before the
        // parent's later ones.
        void OnCanceled() override { child.Cancel(); }

    private:
        CancellationState& child;
    };

    // CancelAfter's countdown, by the delay rule of Delay.
    class Timer final : public Engine::FrameWaiter {
    public:
        Timer(CancellationState& owner, float seconds, bool unscaled)
            : owner(owner), seconds(seconds), unscaled(unscaled) {}
        void OnFrame(const Engine::EngineTime& time) override {
            elapsed += unscaled ? time.UnscaledDeltaTime() : time.DeltaTime();
            // With a delay of 0.05 and frames of 0.02, the sums are 0.02, 0.04 and 0.06, so the
            // third frame cancels.
            if (elapsed < seconds) return;
            // Must precede Cancel, after which no member of this timer may be touched.
            Unschedule();
            owner.Cancel();  // destroys this timer
        }

    private:
        CancellationState& owner;
        float seconds;
        double elapsed = 0;
        bool unscaled;
    };

    CancellationCallback* head = nullptr;
    CancellationCallback* tail = nullptr;
    // Held by pointer because a parent's list stores each link's address, which must not change
    // when the vector grows.
    std::vector<std::unique_ptr<ParentLink>> links;
    std::unique_ptr<Timer> timer;
    bool canceled = false;
    bool disposed = false;
};

void CancellationState::Link(const CancellationToken& parent) {
    if (!parent.CanBeCanceled()) return;
    links.push_back(std::make_unique<ParentLink>(*this));
    // Stored first, then registered: a parent that is already canceled cancels this state during
    // this call.
    links.back()->Register(parent);
}

void CancellationState::StartTimer(float seconds, bool unscaled) {
    if (canceled || disposed) return;
    Engine::Engine& engine = Engine::Engine::RequireCurrent();
    // Replaces a countdown already running, so the latest CancelAfter counts. The first frame
    // counted is the next one, so even a delay of 0 does not cancel within this call.
    timer = std::make_unique<Timer>(*this, seconds, unscaled);
    engine.ScheduleAt(*timer, Engine::FramePhase::Update, engine.Time().FrameCount() + 1);
}

}  // namespace detail

// --- CancellationCallback ---

void CancellationCallback::Register(const CancellationToken& token) {
    // A callback has room for the links of one list only, so it leaves its former token first.
    Unregister();
    // Tested before cancellation: a token canceled and then disposed no longer calls the callback.
    if (!token.state || token.state->IsDisposed()) return;
    if (token.state->IsCanceled()) {
        // Runs within Register, so an exception from it reaches the caller instead of
        // ReportUnhandled.
        OnCanceled();
        return;
    }
    token.state->Add(*this);
}

void CancellationCallback::Unregister() noexcept {
    if (state != nullptr) state->Remove(*this);
}

// --- CancellationToken ---

namespace {

class CallbackRegistration final : public CancellationCallback,
                                   public Runtime::IDisposable,
                                   public std::enable_shared_from_this<CallbackRegistration> {
public:
    explicit CallbackRegistration(std::function<void()> callback) : callback(std::move(callback)) {}

    void Start(const CancellationToken& token) {
        // Set before Register, which may call OnCanceled at once. If the callback did not stay
        // registered, the hold is dropped below, as otherwise the object would keep itself alive
        // for good.
        self = shared_from_this();
        Register(token);
        if (!IsRegistered()) self.reset();
    }

    void Dispose() override {
        Unregister();
        callback = nullptr;
        self.reset();
    }

protected:
    void OnCanceled() override {
        // Moving both members out keeps this object and the function alive until the call ends,
        // even if the callback disposes its own registration, and leaves nothing to run a second
        // time.
        auto keep = std::move(self);
        auto run = std::move(callback);
        if (run) run();
    }
    void OnTokenGone() noexcept override {
        callback = nullptr;
        self.reset();  // last: may destroy this registration
    }

private:
    std::function<void()> callback;
    std::shared_ptr<CallbackRegistration> self;  // the token's hold while registered
};

}  // namespace

bool CancellationToken::IsCancellationRequested() const {
    return state && state->IsCanceled();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw Runtime::OperationCanceledException("The operation was canceled.");
}

// The result may be dropped without ending the registration; only its Dispose withdraws the
// callback early. If the token is already canceled, the callback has run by the time this returns.
std::shared_ptr<Runtime::IDisposable> CancellationToken::Register(std::function<void()> callback) const {
    auto registration = std::make_shared<CallbackRegistration>(std::move(callback));
    registration->Start(*this);
    return registration;
}

// --- CancellationTokenSource ---

CancellationTokenSource::CancellationTokenSource() : state(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource source;
    for (const auto& token : tokens) {
        source.state->Link(token);
        // One canceled parent settles the outcome, so the remaining tokens are not linked.
        if (source.state->IsCanceled()) break;
    }
    return source;
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return state->IsCanceled();
}

void CancellationTokenSource::Cancel() const {
    state->Cancel();
}

void CancellationTokenSource::CancelAfter(float seconds, TimeScale timeScale) const {
    state->StartTimer(seconds, timeScale == TimeScale::Ignored);
}

void CancellationTokenSource::CancelAfter(Runtime::TimeSpan delay, TimeScale timeScale) const {
    CancelAfter(static_cast<float>(delay.TotalSeconds()), timeScale);
}

void CancellationTokenSource::Dispose() const {
    state->Dispose();
}

bool CancellationTokenSource::IsDisposed() const {
    return state->IsDisposed();
}

}  // namespace Platform::Tasks

#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/TimeSpan.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/TimeScale.h"

namespace Platform::Tasks {

// The side that requests cancellation. A shared handle: copies control the
// same tokens.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    // A source that is also canceled when any of the given tokens is.
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

    CancellationToken Token() const { return CancellationToken(state); }
    bool IsCancellationRequested() const;

    // Runs every registered callback synchronously, in registration order; an
    // error thrown by one is logged as unhandled and the others still run.
    // Does nothing once canceled or disposed.
    void Cancel() const;
    // Cancels after the delay, counted like Delay on the update phase of the
    // current engine; a later call replaces the earlier timer.
    void CancelAfter(float seconds, TimeScale timeScale = TimeScale::Applied) const;
    void CancelAfter(Runtime::TimeSpan delay, TimeScale timeScale = TimeScale::Applied) const;
    // Drops the registrations, the links to parent tokens and the timer
    // without running anything; the source can no longer be canceled.
    void Dispose() const;
    bool IsDisposed() const;

    friend bool operator==(const CancellationTokenSource& a, const CancellationTokenSource& b) {
        return a.state == b.state;
    }

private:
    std::shared_ptr<detail::CancellationState> state;
};

}  // namespace Platform::Tasks

#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/IDisposable.h"

namespace Platform::Tasks {

class CancellationToken;
class CancellationTokenSource;

namespace detail {
class CancellationState;
}

// A callback run when a token's cancellation is requested: an intrusive
// registration, so a cancellable wait allocates nothing for it. It leaves
// the token when destroyed.
class CancellationCallback {
public:
    CancellationCallback() = default;
    CancellationCallback(const CancellationCallback&) = delete;
    CancellationCallback& operator=(const CancellationCallback&) = delete;
    virtual ~CancellationCallback() { Unregister(); }

    // Registers on the token (any earlier registration is dropped). When the
    // cancellation has already been requested, OnCanceled runs at once and
    // nothing stays registered. A token that cannot be canceled registers
    // nothing.
    void Register(const CancellationToken& token);
    void Unregister() noexcept;
    bool IsRegistered() const { return state != nullptr; }

protected:
    // Runs synchronously inside Cancel, after the registration has ended.
    virtual void OnCanceled() = 0;
    // The last source and token are gone, so cancellation can no longer come;
    // the registration has ended.
    virtual void OnTokenGone() noexcept {}

private:
    friend class detail::CancellationState;
    // Not an owner: a registration must not keep its source alive, or a
    // source dropped uncanceled would never be freed.
    detail::CancellationState* state = nullptr;
    CancellationCallback* previous = nullptr;
    CancellationCallback* next = nullptr;
};

// Asks work to stop. Cancellation is cooperative: a wait given a token ends
// with OperationCanceledException when cancellation is requested; other work
// tests the token itself. The default token (None) is never canceled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return static_cast<bool>(state); }
    // Throws OperationCanceledException when cancellation has been requested.
    void ThrowIfCancellationRequested() const;

    // Runs callback when cancellation is requested (at once, when it already
    // has been). The registration lasts until it fires or is disposed;
    // dropping the returned pointer does not end it.
    [[nodiscard]] std::shared_ptr<Runtime::IDisposable> Register(std::function<void()> callback) const;

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) { return a.state == b.state; }

private:
    friend class CancellationCallback;
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> state;
};

}  // namespace Platform::Tasks

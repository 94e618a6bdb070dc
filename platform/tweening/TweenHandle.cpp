/*
 * Guards what a handle may do to the tween it shares: completing is refused for an active child of
 * a sequence, and waiting becomes an operation that can be polled.
 */
#include "platform/tweening/TweenHandle.h"

#include "platform/runtime/Exceptions.h"

namespace Platform::Tweening {

namespace {

class CompletionOperation final : public Engine::IAsyncOperation {
public:
    explicit CompletionOperation(std::shared_ptr<detail::TweenCore> core) : core(std::move(core)) {}
    // Also true for a killed tween or an empty handle, so a waiting routine is not left hanging.
    bool IsDone() const override { return !core || !core->IsActive(); }

private:
    std::shared_ptr<detail::TweenCore> core;
};

}  // namespace

void TweenHandle::Complete() const {
    if (!core) return;
    if (core->IsNested() && core->IsActive())
        throw Runtime::InvalidOperationException("A tween inside a sequence is driven by its sequence");
    core->Complete();
}

std::shared_ptr<Engine::IAsyncOperation> TweenHandle::WaitForCompletion() const {
    return std::make_shared<CompletionOperation>(core);
}

detail::TweenCore& TweenHandle::Require() const {
    if (!core) throw Runtime::InvalidOperationException("The tween handle is empty");
    return *core;
}

}  // namespace Platform::Tweening

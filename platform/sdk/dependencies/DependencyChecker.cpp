/*
 * Answers a scripted dependency check from one checker kept on the engine, after a delay in frames
 * if one is set.
 */
#include "platform/sdk/dependencies/DependencyChecker.h"

#include "platform/engine/Engine.h"
#include "platform/tasks/Waits.h"

namespace Platform::Sdk::Dependencies {

DependencyChecker& DependencyChecker::Of(Engine::Engine& engine) {
    return engine.FindOrAttach<DependencyChecker>();
}

DependencyChecker& DependencyChecker::Current() {
    return Of(Engine::Engine::RequireCurrent());
}

Tasks::Task<DependencyStatus> DependencyChecker::CheckAndFixDependenciesAsync() {
    ++checks;
    // Taken now: a later change of the script is for the next check.
    const DependencyStatus status = outcome;
    // Copied before the wait as well, so SetFailure during the delay touches only later checks.
    const std::exception_ptr error = failure;
    if (frames > 0) {
        Tasks::Task<void> wait = Tasks::DelayFrame(frames);
        co_await wait;
    }
    // An error wins over the status and surfaces after the delay.
    if (error) std::rethrow_exception(error);
    co_return status;
}

}  // namespace Platform::Sdk::Dependencies

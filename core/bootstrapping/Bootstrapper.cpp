/*
 * Runs one start-up step and records its outcome: the public Run stores the container, renews the
 * step's record, awaits the subclass's body and then publishes the completion. The protected
 * overloads hand that stored container to sub-steps, so the public Run has to come first.
 * NeverTimeout and Reset walk the tree of nested steps.
 */
#include "core/bootstrapping/Bootstrapper.h"

#include <string>

#include "platform/assets/FieldReader.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/TypeName.h"
#include "platform/tasks/WhenAll.h"
#include "platform/text/NumberFormat.h"

namespace Halvex::Bootstrapping {

using Platform::Tasks::CancellationToken;
using Platform::Tasks::Task;

// Recurses depth first, so nested steps must not form a cycle. If this step answers false and its
// nested steps false, true, false, the second ends the search and the third is not asked.
bool Bootstrapper::NeverTimeout() const {
    if (CanNeverTimeout()) return true;
    for (const StepPtr& nested : GetNestedBootstrappers()) {
        if (nested && nested->NeverTimeout()) return true;
    }
    return false;
}

void Bootstrapper::Reset() {
    isCompleted = false;
    completionSource = Platform::Tasks::TaskCompletionSource<>();
    for (const StepPtr& nested : GetNestedBootstrappers()) {
        if (nested) nested->Reset();
    }
}

Task<void> Bootstrapper::Run(std::shared_ptr<BootstrappingContainer> runContainer,
                             CancellationToken cancellationToken) {
    container = std::move(runContainer);
    isCompleted = false;
    completionSource = Platform::Tasks::TaskCompletionSource<>();
    // This run's own source: a later run replaces the member while this one
    // may still be going.
    Platform::Tasks::TaskCompletionSource<> completion = completionSource;
    onStartRunning.Raise();
    Platform::Engine::Engine& engine = Platform::Engine::Engine::RequireCurrent();
    const double startTime = engine.Time().RealTimeSinceStartAsDouble();
    const std::string name = Platform::Runtime::ShortNameOf(typeid(*this));
    engine.Log().Info("Bootstrapper " + name + " starting");

    // An error leaves from here: this run then raises no completion event, does not set the
    // completed flag and leaves its task pending.
    co_await RunInternal(std::move(cancellationToken));

    // Subtracted as doubles and only then narrowed: around 100,000 seconds adjacent floats lie
    // 1/128 s apart, too coarse for timing a short step.
    const auto duration =
        static_cast<float>(Platform::Engine::Engine::RequireCurrent().Time().RealTimeSinceStartAsDouble() - startTime);
    onCompletedInSeconds.Raise(duration);
    isCompleted = true;
    Platform::Engine::Engine::RequireCurrent().Log().Info("Bootstrapper " + name + " completed in " +
                                                          Platform::Text::ShortestText(duration) + " seconds");
    // Comes after the flag is set, so code resumed by this task can already read the step as
    // completed.
    completion.TrySetResult();
}

Task<void> Bootstrapper::Run(const StepPtr& step, CancellationToken cancellationToken) {
    if (!step) throw Platform::Runtime::ArgumentNullException("step");
    return step->Run(container, std::move(cancellationToken));
}

// Not a coroutine, so the span need only last for the call, and a null entry throws straight to
// the caller after the earlier steps were started.
Task<void> Bootstrapper::Run(std::span<const StepPtr> steps, CancellationToken cancellationToken) {
    std::vector<Task<void>> running;
    running.reserve(steps.size());
    for (const StepPtr& step : steps) running.push_back(Run(step, cancellationToken));
    return Platform::Tasks::WhenAll(running);
}

BootstrappingContainer& Bootstrapper::Container() const {
    if (!container) {
        throw Platform::Runtime::InvalidOperationException("The step " + Platform::Runtime::ShortNameOf(typeid(*this)) +
                                                           " has no container: it has not been run");
    }
    return *container;
}

void Bootstrapper::Read(Platform::Assets::FieldReader& reader) {
    reader.Read("CanNeverTimeout", canNeverTimeout);
}

}  // namespace Halvex::Bootstrapping

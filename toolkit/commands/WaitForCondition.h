#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/assets/FieldReader.h"
#include "platform/reactive/IObservable.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "toolkit/commands/ScriptableCommand.h"
#include "toolkit/conditions/ScriptableCondition.h"

namespace Halvex::ScriptableCommands {

// Waits until a condition, evaluated afresh, holds. A condition that is
// already true completes it at once. When done the condition is left
// disabled with the value true.
//
// Cancel resets the condition and stops waiting; the pending task then ends
// as canceled, as does the task of a run superseded by a new Run, so no
// awaiter is left hanging.
class WaitForCondition final : public ScriptableCommand {
public:
    // --- Editor-set field ---
    std::shared_ptr<ScriptableConditions::ScriptableCondition> condition;

    WaitForCondition() = default;
    explicit WaitForCondition(std::shared_ptr<ScriptableConditions::ScriptableCondition> condition)
        : condition(std::move(condition)) {}
    ~WaitForCondition() override;

    Platform::Tasks::Task<void> Run() override;
    void Cancel() override;

    void Read(Platform::Assets::FieldReader& reader) { reader.Read("condition", condition); }

protected:
    // Validates the condition when there is one.
    void OnValidateInternal(bool& isDirty) override;

private:
    // On the first true value: complete, disable the condition, stop
    // listening.
    void Finish();
    void DisposeSubscription();

    Platform::Reactive::DisposablePtr subscription;
    // Counts runs, so that a run started by an awaiter that the completion
    // resumed is not undone by the end of the run that completed.
    std::uint64_t runNumber = 0;
    std::optional<Platform::Tasks::TaskCompletionSource<>> taskCompletionSource;
};

}  // namespace Halvex::ScriptableCommands

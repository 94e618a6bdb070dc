#pragma once

#include <vector>

#include "platform/tasks/Task.h"
#include "toolkit/action_sequences/IActionSequence.h"

namespace Halvex::ActionSequences {

// The grid of an action sequence: steps of sub-steps, each sub-step (a cell)
// holding callbacks and task factories. The grid only grows; Reset empties
// the cells and keeps their shape (and storage), so a pooled sequence builds
// again without allocating its grid.
class ActionSequence : public IActionSequence {
public:
    ActionSequence() = default;
    ActionSequence(const ActionSequence&) = delete;
    ActionSequence& operator=(const ActionSequence&) = delete;

    // Negative indices are an ArgumentOutOfRangeException, an empty callable
    // an ArgumentNullException.
    int Count(int index) override;
    IActionSequence& Insert(int index, int subIndex, TaskFactory task) override;
    IActionSequence& InsertCallback(int index, int subIndex, Action action) override;

    // Cell by cell: its callbacks in insertion order, then every factory in
    // insertion order, then a wait until all their tasks have ended. The grid
    // is read afresh at every cell, so work added during the run to a cell
    // not yet reached runs too. A throwing callback or factory, or a failed
    // task, ends the run with that error; the cells after it do not run.
    // Complete at once when no task is pending anywhere.
    Platform::Tasks::Task<void> Run();

    // Empties every cell and every count; the shape stays.
    void Reset();

private:
    void FillLists(int index, int subIndex);

    // tasks[step][subStep] holds the factories of that cell; actions the
    // callbacks, same shape.
    std::vector<std::vector<std::vector<TaskFactory>>> tasks;
    std::vector<std::vector<std::vector<Action>>> actions;
    // counts[step][subStep]: the tasks Insert has put into that cell; a
    // step's Count is one past its highest non-zero entry.
    std::vector<std::vector<int>> counts;
    // The tasks of the running cell; one list, reused.
    std::vector<Platform::Tasks::Task<void>> tasksToRun;
};

}  // namespace Halvex::ActionSequences

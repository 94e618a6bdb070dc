#pragma once

#include <functional>

#include "platform/runtime/Object.h"
#include "platform/tasks/Task.h"

namespace Halvex::ActionSequences {

// A small script of presentation work, built during a frame by independent
// contributors and run as a whole afterwards: steps in order, the sub-steps
// of a step in order, and every task of one sub-step together. Steps and
// sub-steps are numbered from 0 and made on first use.
class IActionSequence : public virtual Platform::Runtime::Object {
public:
    using TaskFactory = std::function<Platform::Tasks::Task<void>()>;
    using Action = std::function<void()>;

    // The sub-steps of step `index` up to and including the highest one that
    // holds a task (0 when none does); callbacks do not count. Grows the grid
    // to the step.
    virtual int Count(int index) = 0;
    // Adds a task factory to sub-step `subIndex` of step `index`; called when
    // the run reaches that sub-step.
    virtual IActionSequence& Insert(int index, int subIndex, TaskFactory task) = 0;
    // Adds a callback to the sub-step, invoked there before its tasks start.
    virtual IActionSequence& InsertCallback(int index, int subIndex, Action action) = 0;
};

}  // namespace Halvex::ActionSequences

#include "toolkit/action_sequences/ActionSequence.h"

#include <cstddef>
#include <utility>

#include "platform/runtime/Exceptions.h"
#include "platform/tasks/WhenAll.h"

namespace Halvex::ActionSequences {

namespace {

std::size_t Position(int value, const char* name) {
    if (value < 0) throw Platform::Runtime::ArgumentOutOfRangeException(std::string(name) + " cannot be negative");
    return static_cast<std::size_t>(value);
}

// Runs a factory's task with a copy of the factory kept in this frame until
// the task ends: a coroutine lambda's captures live in the lambda, not in its
// task, and the cell's own copy may move (work added to the cell) or go (a
// failed run resets the sequence while the cell's other tasks run on).
Platform::Tasks::Task<void> Started(IActionSequence::TaskFactory factory) {
    co_await factory();
}

}  // namespace

void ActionSequence::FillLists(int index, int subIndex) {
    const std::size_t step = Position(index, "index");
    const std::size_t subStep = Position(subIndex, "subIndex");
    while (tasks.size() <= step) {
        tasks.emplace_back();
        actions.emplace_back();
        counts.emplace_back();
    }
    while (tasks[step].size() <= subStep) {
        tasks[step].emplace_back();
        actions[step].emplace_back();
        counts[step].push_back(0);
    }
}

int ActionSequence::Count(int index) {
    FillLists(index, 0);
    const std::vector<int>& step = counts[static_cast<std::size_t>(index)];
    for (std::size_t subStep = step.size(); subStep > 0; --subStep) {
        if (step[subStep - 1] > 0) return static_cast<int>(subStep);
    }
    return 0;
}

IActionSequence& ActionSequence::Insert(int index, int subIndex, TaskFactory task) {
    if (!task) throw Platform::Runtime::ArgumentNullException("task");
    FillLists(index, subIndex);
    const auto step = static_cast<std::size_t>(index);
    const auto subStep = static_cast<std::size_t>(subIndex);
    tasks[step][subStep].push_back(std::move(task));
    ++counts[step][subStep];
    return *this;
}

IActionSequence& ActionSequence::InsertCallback(int index, int subIndex, Action action) {
    if (!action) throw Platform::Runtime::ArgumentNullException("action");
    FillLists(index, subIndex);
    actions[static_cast<std::size_t>(index)][static_cast<std::size_t>(subIndex)].push_back(std::move(action));
    return *this;
}

Platform::Tasks::Task<void> ActionSequence::Run() {
    // Indices, not iterators, and sizes read afresh: callbacks and tasks may
    // add work to this sequence while it runs.
    for (std::size_t step = 0; step < tasks.size(); ++step) {
        for (std::size_t subStep = 0; subStep < tasks[step].size(); ++subStep) {
            for (std::size_t i = 0; i < actions[step][subStep].size(); ++i) {
                // A copy: a callback that adds to its own cell may move the
                // list it is stored in.
                const Action action = actions[step][subStep][i];
                action();
            }
            tasksToRun.clear();
            for (std::size_t i = 0; i < tasks[step][subStep].size(); ++i) {
                tasksToRun.push_back(Started(tasks[step][subStep][i]));
            }
            if (tasksToRun.size() == 1) {
                co_await tasksToRun.front();
            } else if (!tasksToRun.empty()) {
                co_await Platform::Tasks::WhenAll(tasksToRun);
            }
        }
    }
    tasksToRun.clear();
}

void ActionSequence::Reset() {
    for (auto& step : tasks) {
        for (auto& cell : step) cell.clear();
    }
    for (auto& step : actions) {
        for (auto& cell : step) cell.clear();
    }
    for (auto& step : counts) {
        for (int& count : step) count = 0;
    }
    tasksToRun.clear();
}

}  // namespace Halvex::ActionSequences

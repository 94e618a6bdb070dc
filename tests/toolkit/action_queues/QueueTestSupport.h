#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "tests/platform/tasks/TaskTestSupport.h"

namespace Halvex::ActionQueues::Testing {

// A queue under the stepped frame loop with a journal of what its entries
// and flags did.
template <class Queue>
class QueueFixture : public ::testing::Test, protected Platform::Tasks::Testing::EngineFixture {
protected:
    // Records "<name>@<frame>" when it runs.
    std::function<void()> Note(std::string name) {
        return [this, name] { journal.push_back(name + "@" + std::to_string(Frame())); };
    }
    // A task entry that notes its start and ends when `gate` completes.
    std::function<Platform::Tasks::Task<void>()> Gated(std::string name, Platform::Tasks::TaskCompletionSource<> gate) {
        return [this, name, gate]() -> Platform::Tasks::Task<void> {
            journal.push_back(name + " start");
            co_await gate.Task();
            journal.push_back(name + " end");
        };
    }
    // Records every value the flag publishes, tagged with its name.
    void Watch(const std::string& name, const Platform::Reactive::ReadOnlyReactivePropertyPtr<bool>& flag) {
        subscriptions.push_back(
            flag->Subscribe([this, name](bool value) { journal.push_back(name + (value ? " true" : " false")); }));
    }

    Queue queue;
    std::vector<std::string> journal;
    std::vector<Platform::Reactive::DisposablePtr> subscriptions;
};

}  // namespace Halvex::ActionQueues::Testing

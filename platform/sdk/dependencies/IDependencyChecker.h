#pragma once

#include "platform/sdk/dependencies/DependencyStatus.h"
#include "platform/tasks/Task.h"

namespace Platform::Sdk::Dependencies {

// The back-end SDK's check (and repair, where it can) of what it needs on the
// device before its modules may be used.
class IDependencyChecker {
public:
    virtual ~IDependencyChecker() = default;
    virtual Tasks::Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
};

}  // namespace Platform::Sdk::Dependencies

#pragma once

#include <exception>

#include "platform/sdk/dependencies/IDependencyChecker.h"

namespace Platform::Engine {
class Engine;
}

namespace Platform::Sdk::Dependencies {

// The engine's stand-in for the dependency check (one per engine, Of), with
// a scriptable outcome: the status it answers (Available by default), the
// frames it takes (1 by default; 0 or less answers at once) and an error to
// fail the check itself with instead.
class DependencyChecker final : public IDependencyChecker {
public:
    static DependencyChecker& Of(Engine::Engine& engine);
    // Of the current engine; InvalidOperationException when there is none.
    static DependencyChecker& Current();

    Tasks::Task<DependencyStatus> CheckAndFixDependenciesAsync() override;

    void SetOutcome(DependencyStatus status) { outcome = status; }
    void SetFrames(int value) { frames = value; }
    // Null: the check answers a status again.
    void SetFailure(std::exception_ptr error) { failure = std::move(error); }
    int CheckCount() const { return checks; }

private:
    DependencyStatus outcome = DependencyStatus::Available;
    int frames = 1;
    std::exception_ptr failure;
    int checks = 0;
};

}  // namespace Platform::Sdk::Dependencies

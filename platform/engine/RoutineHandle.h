#pragma once

#include <memory>
#include <utility>

namespace Platform::Engine {

class RoutineRunner;

// Refers to a routine started on a component. Empty when the start was
// refused (the object was inactive in the hierarchy).
class RoutineHandle {
public:
    RoutineHandle() = default;

    // Whether a routine was started (it may have ended since).
    explicit operator bool() const { return started; }
    // Started and neither ended nor stopped.
    bool IsRunning() const;
    // Stops the routine; does nothing when it has ended. A routine that stops
    // itself from inside a step ends when that step returns.
    void Stop() const;

    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return !a.runner.owner_before(b.runner) && !b.runner.owner_before(a.runner) && a.started == b.started;
    }

private:
    friend class RoutineRunner;
    explicit RoutineHandle(std::weak_ptr<RoutineRunner> runner) : runner(std::move(runner)), started(true) {}

    std::weak_ptr<RoutineRunner> runner;
    bool started = false;
};

}  // namespace Platform::Engine

#pragma once

#include <exception>

#include "platform/engine/IAsyncOperation.h"

namespace Platform::Engine {

// A scene load or unload in progress. It completes on the frame loop (at the
// end of the frame after it was asked for), never inside the call that starts it,
// except that a request the system refuses at once (a name not in the build)
// is done and failed from the start.
class SceneOperation final : public IAsyncOperation {
public:
    bool IsDone() const override { return done; }
    std::exception_ptr Error() const override { return error; }

private:
    friend class SceneSystem;
    void Complete(std::exception_ptr failure = nullptr) {
        error = std::move(failure);
        done = true;
    }

    bool done = false;
    std::exception_ptr error;
};

}  // namespace Platform::Engine

#pragma once

#include <memory>

#include "core/bootstrapping/BootstrapRunner.h"
#include "core/bootstrapping/Bootstrapper.h"
#include "platform/reactive/CompositeDisposable.h"

namespace Platform::Sdk::Dependencies {
class IDependencyChecker;
}

namespace Halvex::Cragwight::Bootstrapping {

// The back-end SDK's start-up step: it lets the SDK check and fix its device
// dependencies and writes any status other than available to the engine's
// error log ("Could not resolve all Firebase dependencies: <status>"); the
// start-up goes on either way. It fails only when the check itself throws.
// It may wait without bound, so it never times out itself (although, not
// being a nested step of the entry, it does not hold the runner's timeout).
class BootstrapFirebase final : public Halvex::Bootstrapping::Bootstrapper {
public:
    // `checker` null: the current engine's stand-in, asked for when the
    // step runs. The runner is kept, never read.
    explicit BootstrapFirebase(std::weak_ptr<Halvex::Bootstrapping::BootstrapRunner> runner,
                               Platform::Sdk::Dependencies::IDependencyChecker* checker = nullptr);

    bool CanNeverTimeout() const override { return true; }

protected:
    Platform::Tasks::Task<void> RunInternal(Platform::Tasks::CancellationToken cancellationToken) override;

private:
    std::weak_ptr<Halvex::Bootstrapping::BootstrapRunner> runner;
    Platform::Reactive::CompositeDisposable disposables;
    Platform::Sdk::Dependencies::IDependencyChecker* checker;
};

}  // namespace Halvex::Cragwight::Bootstrapping

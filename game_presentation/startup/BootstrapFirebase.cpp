/*
 * Awaits the SDK's dependency check and turns a bad outcome into a log entry instead of a failure,
 * so whoever runs the step sees it complete normally for any status the check returns.
 */
#include "game_presentation/startup/BootstrapFirebase.h"

#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/sdk/dependencies/DependencyChecker.h"

namespace Halvex::Cragwight::Bootstrapping {

using Platform::Sdk::Dependencies::DependencyStatus;

BootstrapFirebase::BootstrapFirebase(std::weak_ptr<Halvex::Bootstrapping::BootstrapRunner> runner,
                                     Platform::Sdk::Dependencies::IDependencyChecker* checker)
    : runner(std::move(runner)), checker(checker) {}

Platform::Tasks::Task<void> BootstrapFirebase::RunInternal(Platform::Tasks::CancellationToken) {
    disposables.Clear();
    Platform::Sdk::Dependencies::IDependencyChecker& sdk =
        checker != nullptr ? *checker : Platform::Sdk::Dependencies::DependencyChecker::Current();
    // The task stays in a named local, so it lives in the coroutine frame until the await has
    // finished with it.
    Platform::Tasks::Task<DependencyStatus> check = sdk.CheckAndFixDependenciesAsync();
    const DependencyStatus status = co_await check;
    if (status != DependencyStatus::Available) {
        Platform::Engine::Engine::RequireCurrent().Log().Error(
            std::string("Could not resolve all Firebase dependencies: ") +
            Platform::Sdk::Dependencies::ToString(status));
    }
}

}  // namespace Halvex::Cragwight::Bootstrapping

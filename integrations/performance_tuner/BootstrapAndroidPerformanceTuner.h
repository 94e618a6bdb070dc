#pragma once

#include <memory>

#include "core/bootstrapping/Bootstrapper.h"
#include "platform/assets/KindRegistry.h"
#include "platform/reactive/Disposable.h"
#include "platform/sdk/performance/PerformanceTuner.h"

namespace Halvex::AndroidPerformanceTuner {

// The performance tuner's start-up step. It completes at once and starts
// the tuner at the end of the frame, without holding the start-up: the
// start code is written to the engine's log ("Performance Tuner started with
// code: <code>") and every telemetry upload after that as "Telemetry
// uploaded with request name: <request>". It never fails.
class BootstrapAndroidPerformanceTuner final : public Halvex::Bootstrapping::Bootstrapper {
public:
    // `tuner` null: the current engine's stand-in, asked for when the step
    // runs.
    explicit BootstrapAndroidPerformanceTuner(Platform::Sdk::Performance::PerformanceTuner* tuner = nullptr)
        : tuner(tuner) {}

protected:
    Platform::Tasks::Task<void> RunInternal(Platform::Tasks::CancellationToken cancellationToken) override;

private:
    struct Registration {
        Platform::Reactive::DisposablePtr handler;
    };
    static Platform::Tasks::Task<void> Install(Platform::Sdk::Performance::PerformanceTuner& tuner,
                                               std::shared_ptr<Registration> registration);

    Platform::Sdk::Performance::PerformanceTuner* tuner;
    std::shared_ptr<Registration> registration = std::make_shared<Registration>();
};

// Registers "BootstrapAndroidPerformanceTuner" (a step authored inline).
void RegisterPerformanceTunerKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::AndroidPerformanceTuner

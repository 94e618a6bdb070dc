#include "integrations/performance_tuner/BootstrapAndroidPerformanceTuner.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/FramePhase.h"
#include "platform/tasks/Waits.h"

namespace Halvex::AndroidPerformanceTuner {

using Platform::Sdk::Performance::PerformanceTuner;

namespace {

void OnUploadTelemetryRequest(const Platform::Sdk::Performance::UploadRequest& request) {
    Platform::Engine::Engine::RequireCurrent().Log().Info("Telemetry uploaded with request name: " +
                                                          request.ToString());
}

}  // namespace

// The tuner lives as long as the engine, which outlives this routine; the
// registration is the step's, so however many runs start the tuner, one
// handler writes each upload.
Platform::Tasks::Task<void> BootstrapAndroidPerformanceTuner::Install(PerformanceTuner& tuner,
                                                                      std::shared_ptr<Registration> registration) {
    Platform::Tasks::Task<void> endOfFrame = Platform::Tasks::Yield(Platform::Engine::FramePhase::LastPostLateUpdate);
    co_await endOfFrame;
    const Platform::Sdk::Performance::ErrorCode code = tuner.Start();
    Platform::Engine::Engine::RequireCurrent().Log().Info(std::string("Performance Tuner started with code: ") +
                                                          Platform::Sdk::Performance::ToString(code));
    // A registration's disposal is safe after its event has gone.
    if (registration->handler) registration->handler->Dispose();
    registration->handler = tuner.OnUploadLog().Add(&OnUploadTelemetryRequest);
}

Platform::Tasks::Task<void> BootstrapAndroidPerformanceTuner::RunInternal(Platform::Tasks::CancellationToken) {
    Install(tuner != nullptr ? *tuner : PerformanceTuner::Current(), registration).Forget();
    return Platform::Tasks::CompletedTask();
}

void RegisterPerformanceTunerKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<BootstrapAndroidPerformanceTuner>("BootstrapAndroidPerformanceTuner");
}

}  // namespace Halvex::AndroidPerformanceTuner

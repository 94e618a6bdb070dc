#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/lifecycle/IInitializable.h"
#include "platform/engine/scenes/Scene.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/runtime/IDisposable.h"
#include "services/analytics/IAnalyticsService.h"

namespace Halvex::Analytics {

// Samples the unscaled frame time and the system's used memory every frame
// and sends one "performance_analytics_data" summary per interval of frame
// time: mean and longest frame, the share of frames slower than the target
// (1 / (target rate x 0.85)), mean and largest memory in MB, and the loaded
// scenes seen during slow frames ("performanceCriticalScenes", cut to 99
// characters when it reaches 100).
//
// The frame that ends an interval is counted in it, and an interval without
// frames sends nothing, so every figure sent is finite.
class PerformanceAnalyticsController final : public virtual IInitializable,
                                             public virtual Platform::Runtime::IDisposable {
public:
    static constexpr std::string_view EventName = "performance_analytics_data";
    static constexpr float targetFrameTimeGracePercentage = 0.85f;
    static constexpr std::size_t MaxSceneTextLength = 99;

    PerformanceAnalyticsController(std::shared_ptr<IAnalyticsService> analyticsService, int targetFrameRate,
                                   int performanceAnalyticsSendIntervalSeconds);
    PerformanceAnalyticsController(const PerformanceAnalyticsController&) = delete;
    PerformanceAnalyticsController& operator=(const PerformanceAnalyticsController&) = delete;
    ~PerformanceAnalyticsController() override { subscriptions.Dispose(); }

    // Follows the current engine's frames.
    void Initialize() override;
    void Dispose() override { subscriptions.Clear(); }

    // One frame of `deltaTime` unscaled seconds.
    void OnUpdate(float deltaTime);

    float TargetFrameTimeSeconds() const { return targetFrameTimeSeconds; }

private:
    void AddPerformanceCriticalScenes();
    void SendPerformanceAnalyticsEvent();

    std::shared_ptr<IAnalyticsService> analyticsService;
    float targetFrameTimeSeconds;
    int performanceAnalyticsSendIntervalSeconds;
    // In the order first seen.
    std::vector<std::string> performanceCriticalSceneNamesLoadedDuringInterval;
    std::vector<float> frameTimes;
    std::vector<float> usedMemoryBytes;
    std::unordered_map<int, Platform::Engine::Scene> scenesByIndex;
    std::unordered_map<int, std::string> sceneNamesByIndex;
    int frameIndex = 0;
    int framesOverTargetFrameTimeCount = 0;
    float maxFrameTime = 0;
    float maxUsedMemoryBytes = 0;
    float performanceAnalyticsSendTimer = 0;
    Platform::Reactive::CompositeDisposable subscriptions;
    // Reused by every summary.
    AnalyticsParameters parameters;
    std::string sceneText;
};

}  // namespace Halvex::Analytics

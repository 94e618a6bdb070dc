/*
 * Gathers per-frame samples over an interval and sends them as one analytics event. The engine's
 * update signal drives OnUpdate, which records the frame, has the loaded scenes noted if it was
 * slow, and calls for the summary once enough frame time has passed. Sending reads the counters
 * and lists that OnUpdate fills, then empties them for the next interval. The scene caches are the
 * exception and live on across intervals.
 */
#include "services/ads_analytics/PerformanceAnalyticsController.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/os/SystemMemory.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Object.h"

namespace Halvex::Analytics {

namespace {

constexpr float BytesPerMegabyte = 1048576.0f;

// The list must not be empty, or this divides zero by zero. The summary checks frameTimes first,
// and usedMemoryBytes grows in step with it.
float Mean(const std::vector<float>& values) {
    float sum = 0;
    for (float value : values) sum += value;
    return sum / static_cast<float>(values.size());
}

}  // namespace

// The grace factor makes the limit longer than one ideal frame. At a target rate of 60 it is 1 /
// (60 x 0.85) = 1 / 51, about 0.0196 s, so a frame of 0.018 s is not slow although it misses the
// ideal 0.0167 s.
PerformanceAnalyticsController::PerformanceAnalyticsController(std::shared_ptr<IAnalyticsService> analyticsService,
                                                               int targetFrameRate,
                                                               int performanceAnalyticsSendIntervalSeconds)
    : analyticsService(std::move(analyticsService)),
      targetFrameTimeSeconds(1.0f / (static_cast<float>(targetFrameRate) * targetFrameTimeGracePercentage)),
      performanceAnalyticsSendIntervalSeconds(performanceAnalyticsSendIntervalSeconds) {
    if (!this->analyticsService) throw Platform::Runtime::ArgumentNullException("analyticsService");
    // One slot for each of the six parameters of a summary, so filling the list does not
    // reallocate.
    parameters.reserve(6);
}

void PerformanceAnalyticsController::Initialize() {
    Platform::Engine::Engine& engine = Platform::Engine::Engine::RequireCurrent();
    // Makes a repeated Initialize replace the old subscription; otherwise every frame would be
    // sampled twice.
    subscriptions.Clear();
    subscriptions.Add(engine.EveryUpdate().Subscribe(
        [this, &engine](Platform::Runtime::Unit) { OnUpdate(engine.Time().UnscaledDeltaTime()); }));
}

void PerformanceAnalyticsController::OnUpdate(float deltaTime) {
    // Strictly greater: a frame exactly at the limit is not slow.
    if (deltaTime > targetFrameTimeSeconds) {
        ++framesOverTargetFrameTimeCount;
        AddPerformanceCriticalScenes();
    }
    maxFrameTime = std::max(maxFrameTime, deltaTime);
    frameTimes.push_back(deltaTime);
    // Without a current engine the sample is 0 and is still stored, which keeps the memory list as
    // long as the frame list.
    float usedMemory = 0;
    if (Platform::Engine::Engine* engine = Platform::Engine::Engine::Current())
        usedMemory = static_cast<float>(Platform::Engine::SystemMemory::Of(*engine).UsedBytes());
    usedMemoryBytes.push_back(usedMemory);
    maxUsedMemoryBytes = std::max(maxUsedMemoryBytes, usedMemory);
    // Counted before the send: the frame that ends the interval is one of
    // its frames, so a summary never divides by zero.
    ++frameIndex;
    performanceAnalyticsSendTimer += deltaTime;
    if (performanceAnalyticsSendTimer >= static_cast<float>(performanceAnalyticsSendIntervalSeconds)) {
        SendPerformanceAnalyticsEvent();
        // Starts from 0 instead of carrying the surplus over. With an interval of 10 s, a timer
        // that reaches 10.02 drops the 0.02, and the next summary again needs a full 10 s.
        performanceAnalyticsSendTimer = 0;
    }
}

void PerformanceAnalyticsController::AddPerformanceCriticalScenes() {
    Platform::Engine::Engine* engine = Platform::Engine::Engine::Current();
    if (!engine) return;
    const std::vector<Platform::Engine::Scene> loaded = Platform::Engine::SceneSystem::Of(*engine).LoadedScenes();
    for (int index = 0; index < static_cast<int>(loaded.size()); ++index) {
        // Cached the first time an index is seen, and never refreshed.
        auto cached = scenesByIndex.find(index);
        if (cached == scenesByIndex.end()) {
            cached = scenesByIndex.emplace(index, loaded[static_cast<std::size_t>(index)]).first;
            sceneNamesByIndex.emplace(index, cached->second.Name());
        }
        const std::string& name = sceneNamesByIndex.at(index);
        auto& names = performanceCriticalSceneNamesLoadedDuringInterval;
        // The search keeps each name once per interval, however many slow frames the scene is
        // loaded for.
        if (std::find(names.begin(), names.end(), name) == names.end() && cached->second.IsLoaded())
            names.push_back(name);
    }
}

void PerformanceAnalyticsController::SendPerformanceAnalyticsEvent() {
    // Guards the divisions below by the frame count and the list sizes.
    if (frameIndex > 0 && !frameTimes.empty()) {
        sceneText.clear();
        for (const std::string& name : performanceCriticalSceneNamesLoadedDuringInterval) {
            // The comma goes in only once there is text before it: "Main" and "Shop" give
            // "Main,Shop".
            if (!sceneText.empty()) sceneText += ',';
            sceneText += name;
        }
        // Cuts by length alone, so the last name can end up shortened.
        if (sceneText.size() > MaxSceneTextLength) sceneText.resize(MaxSceneTextLength);
        auto number = [](float value) { return std::make_shared<Platform::Runtime::Box<float>>(value); };
        parameters.clear();
        parameters.emplace_back("averageFrameTime", number(Mean(frameTimes)));
        // Sent as a fraction of the frames, not scaled to 100: 3 slow frames of 60 give 0.05.
        parameters.emplace_back(
            "framesOverTargetTimePercent",
            number(static_cast<float>(framesOverTargetFrameTimeCount) / static_cast<float>(frameIndex)));
        parameters.emplace_back("maxFrameTime", number(maxFrameTime));
        parameters.emplace_back("averageUsedMemoryMB", number(Mean(usedMemoryBytes) / BytesPerMegabyte));
        parameters.emplace_back("maxUsedMemoryMB", number(maxUsedMemoryBytes / BytesPerMegabyte));
        parameters.emplace_back("performanceCriticalScenes",
                                std::make_shared<Platform::Runtime::Box<std::string>>(sceneText));
        analyticsService->LogEvent(EventName, parameters);
    }
    // Everything measured per interval is reset here, whether or not an event was sent. The timer
    // is not: OnUpdate sets it back after this call.
    maxFrameTime = 0;
    maxUsedMemoryBytes = 0;
    frameIndex = 0;
    framesOverTargetFrameTimeCount = 0;
    performanceCriticalSceneNamesLoadedDuringInterval.clear();
    frameTimes.clear();
    usedMemoryBytes.clear();
}

}  // namespace Halvex::Analytics

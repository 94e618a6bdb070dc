#include "platform/engine/EngineTime.h"

#include <cmath>

#include "platform/runtime/Exceptions.h"

namespace Platform::Engine {

void EngineTime::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) {
        throw Runtime::ArgumentOutOfRangeException("The time scale must be a finite number of at least 0");
    }
    timeScale = scale;
}

void EngineTime::BeginFrame(float unscaledSeconds) {
    ++frameCount;
    unscaledDeltaTime = unscaledSeconds;
    deltaTime = unscaledSeconds * timeScale;
    scaledTimeSinceStart += deltaTime;
    realTimeSinceStart += unscaledSeconds;
}

}  // namespace Platform::Engine

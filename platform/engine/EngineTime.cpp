#include "platform/engine/EngineTime.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Exceptions.h"

namespace Platform::Engine {

void EngineTime::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) {
        throw Runtime::ArgumentOutOfRangeException("The time scale must be a finite number of at least 0");
    }
    timeScale = scale;
}

void EngineTime::SetFixedDeltaTime(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) {
        throw Runtime::ArgumentOutOfRangeException("The fixed step must be a finite number of seconds above 0");
    }
    fixedDeltaTime = seconds;
}

void EngineTime::SetMaximumDeltaTime(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) {
        throw Runtime::ArgumentOutOfRangeException("The maximum frame time must be a finite number of seconds above 0");
    }
    maximumDeltaTime = seconds;
}

void EngineTime::BeginFrame(float unscaledSeconds) {
    ++frameCount;
    unscaledDeltaTime = unscaledSeconds;
    deltaTime = unscaledSeconds * timeScale;
    scaledTimeSinceStart += deltaTime;
    realTimeSinceStart += unscaledSeconds;
    fixedStepDebt += std::min(deltaTime, maximumDeltaTime);
}

int EngineTime::TakeFixedSteps() {
    const double step = fixedDeltaTime;
    // Frames of exactly the fixed step (or a whole multiple of it) must run
    // exactly that many steps, whatever the rounding of the sum: a sliver of
    // a millionth of a step counts as done.
    const double tolerance = step * 1e-6;
    int steps = 0;
    while (fixedStepDebt + tolerance >= step) {
        fixedStepDebt -= step;
        ++steps;
    }
    if (fixedStepDebt < 0) fixedStepDebt = 0;
    return steps;
}

}  // namespace Platform::Engine

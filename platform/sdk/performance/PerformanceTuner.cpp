/*
 * Turns tuner error codes and upload requests into text, and implements a scripted start that
 * counts calls and answers a preset code. Start passes back whatever SetStartCode last stored, so
 * a failing code is counted as a start too.
 */
#include "platform/sdk/performance/PerformanceTuner.h"

#include "platform/engine/Engine.h"

namespace Platform::Sdk::Performance {

const char* ToString(ErrorCode code) {
    switch (code) {
        case ErrorCode::Ok:
            return "Ok";
        case ErrorCode::NoGameState:
            return "NoGameState";
        case ErrorCode::InvalidTuningFrameworkVersion:
            return "InvalidTuningFrameworkVersion";
        case ErrorCode::TuningFrameworkNotInitialized:
            return "TuningFrameworkNotInitialized";
        case ErrorCode::NotSupported:
            return "NotSupported";
    }
    // Reached only by a value cast from outside the enumerators, since every enumerator returns
    // above.
    return "Unknown";
}

std::string UploadRequest::ToString() const {
    return Name + " (" + std::to_string(Bytes) + " bytes)";
}

PerformanceTuner& PerformanceTuner::Of(Engine::Engine& engine) {
    return engine.FindOrAttach<PerformanceTuner>();
}

PerformanceTuner& PerformanceTuner::Current() {
    return Of(Engine::Engine::RequireCurrent());
}

ErrorCode PerformanceTuner::Start() {
    ++starts;
    return startCode;
}

}  // namespace Platform::Sdk::Performance

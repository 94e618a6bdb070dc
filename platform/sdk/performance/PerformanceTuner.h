#pragma once

#include <cstdint>
#include <string>

#include "platform/reactive/Event.h"

// Performance tuner stand-in:
// `Platform::Sdk::Performance::PerformanceTuner::Of(engine)` stands for the
// device's performance-telemetry library: `Start` answers a code (Ok unless a
// test chose another) and `OnUploadLog` is raised with every telemetry
// upload request, which a desktop never makes (tests raise it with
// `RaiseUpload`).
namespace Platform::Engine {
class Engine;
}

namespace Platform::Sdk::Performance {

enum class ErrorCode : std::int32_t {
    Ok = 0,
    NoGameState = 1,
    InvalidTuningFrameworkVersion = 2,
    TuningFrameworkNotInitialized = 3,
    NotSupported = 4,
};

const char* ToString(ErrorCode code);

// One telemetry upload: its name and the payload size.
struct UploadRequest {
    std::string Name;
    std::size_t Bytes = 0;

    // "<name> (<bytes> bytes)".
    std::string ToString() const;
};

class PerformanceTuner {
public:
    static PerformanceTuner& Of(Engine::Engine& engine);
    static PerformanceTuner& Current();

    ErrorCode Start();
    Reactive::Event<const UploadRequest&>& OnUploadLog() { return onUploadLog; }

    int StartCount() const { return starts; }

    // --- Scripting ---
    void SetStartCode(ErrorCode code) { startCode = code; }
    void RaiseUpload(const UploadRequest& request) { onUploadLog.Raise(request); }

private:
    ErrorCode startCode = ErrorCode::Ok;
    int starts = 0;
    Reactive::Event<const UploadRequest&> onUploadLog;
};

}  // namespace Platform::Sdk::Performance

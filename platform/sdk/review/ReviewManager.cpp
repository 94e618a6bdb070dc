/*
 * Answers in-app review calls from values scripted on the engine's ReviewDevice. The error code
 * and due frame are fixed when a call is made; the returned operation then only compares the
 * engine's frame count with that frame.
 */
#include "platform/sdk/review/ReviewManager.h"

#include <string>

#include "platform/engine/Engine.h"

namespace Platform::Sdk::Review {

std::string ToString(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::ErrorRequestingFlow:
            return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow:
            return "ErrorLaunchingFlow";
        case ReviewErrorCode::PlayStoreNotFound:
            return "PlayStoreNotFound";
    }
    return std::to_string(static_cast<int>(code));
}

bool ReviewOperation::IsDone() const {
    // With 1 operation frame, a request made in frame 10 is done from frame 11 onwards.
    return engine.Time().FrameCount() >= doneFrame;
}

ReviewDevice& ReviewDevice::Of(Engine::Engine& engine) {
    return engine.FindOrAttach<ReviewDevice>();
}

ReviewDevice& ReviewDevice::Current() {
    return Of(Engine::Engine::RequireCurrent());
}

// The engine member is declared before device, so it is already bound when the device lookup uses
// it.
ReviewManager::ReviewManager() : engine(Engine::Engine::RequireCurrent()), device(ReviewDevice::Of(engine)) {}

std::shared_ptr<ReviewOperation> ReviewManager::RequestReviewFlow() {
    device.CountRequest();
    // The info object is created even for a failing request; GetResult withholds it.
    return std::make_shared<ReviewOperation>(engine, engine.Time().FrameCount() + device.OperationFrames(),
                                             device.RequestError(), std::make_shared<PlayReviewInfo>());
}

std::shared_ptr<ReviewOperation> ReviewManager::LaunchReviewFlow(const std::shared_ptr<PlayReviewInfo>& info) {
    device.CountLaunch();
    const ReviewErrorCode error = info ? device.LaunchError() : ReviewErrorCode::ErrorLaunchingFlow;
    return std::make_shared<ReviewOperation>(engine, engine.Time().FrameCount() + device.OperationFrames(), error,
                                             info);
}

}  // namespace Platform::Sdk::Review

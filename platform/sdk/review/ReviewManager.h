#pragma once

#include <cstddef>
#include <memory>

#include "platform/sdk/review/ReviewErrorCode.h"
#include "platform/sdk/review/ReviewOperation.h"

namespace Platform::Engine {
class Engine;
}

namespace Platform::Sdk::Review {

// The device side of the in-app review stand-in: what the next review
// requests and launches answer. The desktop has no store app, so a request
// answers PlayStoreNotFound unless a test or tool says otherwise; callers
// then fall back to the store's page. One per engine (Of / Current).
class ReviewDevice {
public:
    static ReviewDevice& Of(Engine::Engine& engine);
    static ReviewDevice& Current();

    void SetRequestError(ReviewErrorCode code) { requestError = code; }
    void SetLaunchError(ReviewErrorCode code) { launchError = code; }
    ReviewErrorCode RequestError() const { return requestError; }
    ReviewErrorCode LaunchError() const { return launchError; }
    // Frames from a request until its operation is done (at least 1).
    int OperationFrames() const { return operationFrames; }
    void SetOperationFrames(int frames) { operationFrames = frames < 1 ? 1 : frames; }

    std::size_t RequestCount() const { return requests; }
    std::size_t LaunchCount() const { return launches; }
    void CountRequest() { ++requests; }
    void CountLaunch() { ++launches; }

private:
    ReviewErrorCode requestError = ReviewErrorCode::PlayStoreNotFound;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    int operationFrames = 1;
    std::size_t requests = 0;
    std::size_t launches = 0;
};

// The in-app review: request a review flow, then launch it with the
// information the request gave. On the current engine's device.
class ReviewManager {
public:
    ReviewManager();

    std::shared_ptr<ReviewOperation> RequestReviewFlow();
    // A launch without the request's information fails with
    // ErrorLaunchingFlow.
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const std::shared_ptr<PlayReviewInfo>& info);

private:
    Engine::Engine& engine;
    ReviewDevice& device;
};

}  // namespace Platform::Sdk::Review

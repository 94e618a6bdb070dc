#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/IAsyncOperation.h"
#include "platform/sdk/review/ReviewErrorCode.h"

namespace Platform::Engine {
class Engine;
}

namespace Platform::Sdk::Review {

// What a review request hands to the launch.
class PlayReviewInfo {};

// One request to the in-app review, polled like any engine operation. It is
// done from the frame it was due in; its outcome is GetError (NoError when it
// went through). The operation itself never fails: a refused review is an
// error code, not an exception.
class ReviewOperation final : public Engine::IAsyncOperation {
public:
    ReviewOperation(const Engine::Engine& engine, std::int64_t doneFrame, ReviewErrorCode error,
                    std::shared_ptr<PlayReviewInfo> info)
        : engine(engine), doneFrame(doneFrame), error(error), info(std::move(info)) {}

    bool IsDone() const override;
    // The outcome; meaningful once done.
    ReviewErrorCode GetError() const { return error; }
    // The review information of a request that went through; null otherwise.
    std::shared_ptr<PlayReviewInfo> GetResult() const {
        return IsDone() && error == ReviewErrorCode::NoError ? info : nullptr;
    }

private:
    const Engine::Engine& engine;
    std::int64_t doneFrame;
    ReviewErrorCode error;
    std::shared_ptr<PlayReviewInfo> info;
};

}  // namespace Platform::Sdk::Review

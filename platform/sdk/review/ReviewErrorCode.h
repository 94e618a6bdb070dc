#pragma once

#include <string>

namespace Platform::Sdk::Review {

// The error codes of the store's in-app review.
enum class ReviewErrorCode { NoError = 0, ErrorRequestingFlow = 1, ErrorLaunchingFlow = 2, PlayStoreNotFound = 3 };

// The code's name ("PlayStoreNotFound"); a value outside the list gives its
// number.
std::string ToString(ReviewErrorCode code);

}  // namespace Platform::Sdk::Review

#pragma once

#include <string>

#include "platform/runtime/Exceptions.h"

namespace Platform::Sdk::Functions {

// The status codes of a failed callable function.
enum class FunctionsErrorCode {
    OK = 0,
    Cancelled = 1,
    Unknown = 2,
    InvalidArgument = 3,
    DeadlineExceeded = 4,
    NotFound = 5,
    AlreadyExists = 6,
    PermissionDenied = 7,
    ResourceExhausted = 8,
    FailedPrecondition = 9,
    Aborted = 10,
    OutOfRange = 11,
    Unimplemented = 12,
    Internal = 13,
    Unavailable = 14,
    DataLoss = 15,
    Unauthenticated = 16,
};

// A callable function that failed: on the server, in transport, or while its
// result was read.
class FunctionsException : public Runtime::Exception {
public:
    FunctionsException(FunctionsErrorCode code, const std::string& message) : Runtime::Exception(message), code(code) {}

    FunctionsErrorCode ErrorCode() const { return code; }

private:
    FunctionsErrorCode code;
};

}  // namespace Platform::Sdk::Functions

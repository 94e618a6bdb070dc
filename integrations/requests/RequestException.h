#pragma once

#include <exception>
#include <string>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Requests {

// A server request that failed on the server or on its way there.
class RequestException : public Platform::Runtime::Exception {
public:
    RequestException() : Platform::Runtime::Exception("RequestException") {}
    explicit RequestException(const std::string& message) : Platform::Runtime::Exception(message) {}
    RequestException(const std::string& message, std::exception_ptr inner)
        : Platform::Runtime::Exception(message, std::move(inner)) {}
};

}  // namespace Halvex::Requests

/*
 * Builds one readable message from a load's error lines and keeps the separate lines beside it.
 */
#include "platform/assets/AssetLoadException.h"

namespace Platform::Assets {

namespace {

std::string Describe(const std::vector<std::string>& errors) {
    std::string message = errors.size() == 1 ? "Failed to load assets (1 error):"
                                             : "Failed to load assets (" + std::to_string(errors.size()) + " errors):";
    for (const std::string& error : errors) message += "\n  " + error;
    return message;
}

}  // namespace

// The base is initialized before the member, so Describe reads the list before it is moved away.
AssetLoadException::AssetLoadException(std::vector<std::string> errors)
    : Runtime::Exception(Describe(errors)), errors(std::move(errors)) {}

}  // namespace Platform::Assets

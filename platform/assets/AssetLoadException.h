#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Exceptions.h"

namespace Platform::Assets {

// A load that failed, with every error it found ("<file>: <field path>:
// <what is wrong>"), so that one run shows all the faults of the data.
class AssetLoadException : public Runtime::Exception {
public:
    explicit AssetLoadException(std::vector<std::string> errors);

    const std::vector<std::string>& Errors() const { return errors; }

private:
    std::vector<std::string> errors;
};

}  // namespace Platform::Assets

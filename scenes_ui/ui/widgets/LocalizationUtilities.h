#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Object.h"

namespace Halvex::Localization {

// A handle of a localised text; nothing in this system makes one.
class LocalizedString final : public Platform::Runtime::Object {};

// This system ships one language, so no localised text handle is ever made.
class LocalizationUtilities final {
public:
    LocalizationUtilities() = delete;

    // Always null.
    static std::shared_ptr<LocalizedString> CreateLocalizedString(const std::string& tableName,
                                                                  const std::string& locaKey,
                                                                  const std::string& englishValue);
};

}  // namespace Halvex::Localization

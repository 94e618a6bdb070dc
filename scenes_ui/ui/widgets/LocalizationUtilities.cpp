/*
 * Answers each request for a localised text with null, whatever the arguments, so callers have to
 * handle a null result.
 */
#include "scenes_ui/ui/widgets/LocalizationUtilities.h"

namespace Halvex::Localization {

std::shared_ptr<LocalizedString> LocalizationUtilities::CreateLocalizedString(const std::string& /*tableName*/,
                                                                              const std::string& /*locaKey*/,
                                                                              const std::string& /*englishValue*/) {
    return nullptr;
}

}  // namespace Halvex::Localization

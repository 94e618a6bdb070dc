/*
 * Reads the key as a required field and then checks its length and alphabet, so a malformed key is
 * reported against its field while the asset loads.
 */
#include "services/ad_mediation/MaxSdkSettings.h"

#include <algorithm>

#include "platform/assets/FieldReader.h"

namespace Halvex::MaxSDKAdapters {

bool MaxSdkSettings::IsWellFormedSdkKey(std::string_view key) {
    return key.size() == SdkKeyLength && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '_';
           });
}

void MaxSdkSettings::Read(Platform::Assets::FieldReader& reader) {
    Asset::Read(reader);
    // A failed read returns here, so the check below runs only on a key that was really read.
    if (!reader.ReadRequired("sdkKey", sdkKey)) return;
    if (!IsWellFormedSdkKey(sdkKey)) {
        reader.Error("sdkKey", "must be 86 characters of A-Z, a-z, 0-9, '-' and '_'");
    }
}

}  // namespace Halvex::MaxSDKAdapters

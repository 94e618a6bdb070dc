#pragma once

#include <cstdint>
#include <string>

#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Object.h"

namespace Halvex::RemoteConfigs {

// Values of the remote configuration by key, each live: it follows the
// configuration as it is fetched and activated.
class IReactiveRemoteConfigProvider : public virtual Platform::Runtime::Object {
public:
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> GetBool(const std::string& key) = 0;
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<float> GetFloat(const std::string& key) = 0;
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<std::int32_t> GetInt(const std::string& key) = 0;
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<std::string> GetString(const std::string& key) = 0;
};

}  // namespace Halvex::RemoteConfigs

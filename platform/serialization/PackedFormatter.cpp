#include "platform/serialization/PackedFormatter.h"

#include <limits>
#include <string>

#include "platform/runtime/Exceptions.h"

namespace Platform::Serialization::detail {

void WriteCollectionCount(PackedWriter& writer, size_t count) {
    if (count > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        throw Runtime::ArgumentOutOfRangeException("A collection of " + std::to_string(count) +
                                                   " entries is too large for the packed format");
    }
    writer.WriteInt32(static_cast<int32_t>(count));
}

}  // namespace Platform::Serialization::detail

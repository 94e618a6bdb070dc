/*
 * Builds keys from C strings and objects, rejecting null, and hashes a key from the same parts its
 * defaulted equality compares, as unordered maps require.
 */
#include "toolkit/action_sequences/ActionSequenceKey.h"

#include <functional>
#include <utility>

#include "platform/runtime/Exceptions.h"

namespace Halvex::ActionSequences {

ActionSequenceKey::ActionSequenceKey(const char* text) {
    // Must come first: constructing std::string from a null pointer is undefined.
    if (text == nullptr) throw Platform::Runtime::ArgumentNullException("key");
    key = std::string(text);
}

ActionSequenceKey::ActionSequenceKey(std::shared_ptr<const Platform::Runtime::Object> object, Identity) {
    if (!object) throw Platform::Runtime::ArgumentNullException("key");
    key = std::move(object);
}

std::size_t ActionSequenceKey::Hash() const {
    struct Hasher {
        std::size_t operator()(const std::string& text) const { return std::hash<std::string>{}(text); }
        std::size_t operator()(const Number& number) const {
            // Mixes in the type, so equal numbers of two enumerations usually hash apart.
            return std::hash<std::type_index>{}(number.type) * 31u + std::hash<std::uint64_t>{}(number.bits);
        }
        std::size_t operator()(const std::shared_ptr<const Platform::Runtime::Object>& object) const {
            return std::hash<const void*>{}(object.get());
        }
    };
    // The index separates alternatives: inner hash 10 gives 70 for text, 72 for an object.
    return key.index() + 7u * std::visit(Hasher{}, key);
}

}  // namespace Halvex::ActionSequences

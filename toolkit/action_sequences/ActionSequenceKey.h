#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>

#include "platform/runtime/Object.h"

namespace Halvex::ActionSequences {

// What contributors address a sequence by: a text (equal by value), an
// integral or enumeration value (equal by type and value, so two enumerations
// with the same number are two keys), or an object (equal by identity; the
// key holds it, so it stays alive for the frame it names a sequence in).
class ActionSequenceKey {
public:
    ActionSequenceKey(std::string text) : key(std::move(text)) {}
    ActionSequenceKey(std::string_view text) : key(std::string(text)) {}
    ActionSequenceKey(const char* text);

    template <class V>
    requires(std::is_integral_v<V> || std::is_enum_v<V>) ActionSequenceKey(V value)
        : key(Number{std::type_index(typeid(V)), Bits(value)}) {}

    // A null object is an ArgumentNullException.
    template <std::derived_from<Platform::Runtime::Object> T>
    ActionSequenceKey(std::shared_ptr<T> object)
        : ActionSequenceKey(std::shared_ptr<const Platform::Runtime::Object>(std::move(object)), Identity{}) {}

    friend bool operator==(const ActionSequenceKey&, const ActionSequenceKey&) = default;
    std::size_t Hash() const;

private:
    struct Number {
        std::type_index type;
        std::uint64_t bits;
        friend bool operator==(const Number&, const Number&) = default;
    };
    struct Identity {};

    ActionSequenceKey(std::shared_ptr<const Platform::Runtime::Object> object, Identity);

    template <class V>
    static std::uint64_t Bits(V value) {
        if constexpr (std::is_enum_v<V>) {
            return static_cast<std::uint64_t>(static_cast<std::underlying_type_t<V>>(value));
        } else {
            return static_cast<std::uint64_t>(value);
        }
    }

    std::variant<std::string, Number, std::shared_ptr<const Platform::Runtime::Object>> key;
};

}  // namespace Halvex::ActionSequences

template <>
struct std::hash<Halvex::ActionSequences::ActionSequenceKey> {
    std::size_t operator()(const Halvex::ActionSequences::ActionSequenceKey& key) const { return key.Hash(); }
};

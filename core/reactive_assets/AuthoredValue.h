#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/reactive_assets/Boxing.h"
#include "platform/assets/FieldReader.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Vector2.h"
#include "platform/engine/ui/Vector3.h"

namespace Halvex::ReactiveAssets {

// The fields of an engine value type as data files write them. Each field is
// required: a colour or vector that silently kept part of its zero value
// would be a hard mistake to see.
template <class T>
struct AuthoredFields;

template <>
struct AuthoredFields<Platform::Engine::Color> {
    Platform::Engine::Color& value;
    void Read(Platform::Assets::FieldReader& reader) {
        reader.ReadRequired("r", value.r);
        reader.ReadRequired("g", value.g);
        reader.ReadRequired("b", value.b);
        reader.ReadRequired("a", value.a);
    }
};

template <>
struct AuthoredFields<Platform::Engine::Vector2> {
    Platform::Engine::Vector2& value;
    void Read(Platform::Assets::FieldReader& reader) {
        reader.ReadRequired("x", value.x);
        reader.ReadRequired("y", value.y);
    }
};

template <>
struct AuthoredFields<Platform::Engine::Vector3> {
    Platform::Engine::Vector3& value;
    void Read(Platform::Assets::FieldReader& reader) {
        reader.ReadRequired("x", value.x);
        reader.ReadRequired("y", value.y);
        reader.ReadRequired("z", value.z);
    }
};

namespace detail {
template <class T>
struct IsVectorOf : std::false_type {};
template <class T, class A>
struct IsVectorOf<std::vector<T, A>> : std::true_type {};

template <class T>
concept HasAuthoredFields = requires(T& value) {
    AuthoredFields<T>{value};
};

// The held values that data files can author: what the asset database's
// field reader reads, and the engine value types above.
template <class T>
constexpr bool IsAuthorable() {
    if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string> || Platform::Assets::NamedEnum<T> ||
                  Platform::Assets::ReadsFields<T> || HasAuthoredFields<T>) {
        return true;
    } else if constexpr (IsSharedPointer<T>::value) {
        return std::is_base_of_v<Platform::Runtime::Object, typename T::element_type>;
    } else if constexpr (IsVectorOf<T>::value) {
        return IsAuthorable<typename T::value_type>() && !HasAuthoredFields<typename T::value_type>;
    } else {
        return false;
    }
}
}  // namespace detail

// Reads an authored field into a held value when data files can author its
// type; otherwise leaves the field unread (so a data file that writes it gets
// the unknown-field error). True when a value was read.
template <class T>
bool ReadAuthoredValue(Platform::Assets::FieldReader& reader, std::string_view field, T& target) {
    if constexpr (detail::HasAuthoredFields<T>) {
        AuthoredFields<T> fields{target};
        return reader.Read(field, fields);
    } else if constexpr (detail::IsAuthorable<T>()) {
        return reader.Read(field, target);
    } else {
        return false;
    }
}

}  // namespace Halvex::ReactiveAssets

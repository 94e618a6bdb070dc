#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/KindRegistry.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeName.h"

namespace Platform::Assets {

class LoadSession;
class FieldReader;

// One name of an enumeration as data files write it.
template <class E>
struct EnumEntry {
    std::string_view Name;
    E Value;
};

// Specialize to let fields of an enumeration be read by name:
//   template <> struct Platform::Assets::EnumTable<Operator> {
//       static constexpr std::array Entries{EnumEntry<Operator>{"IsGreater", Operator::IsGreater}, ...};
//   };
template <class E>
struct EnumTable;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumTable<E>::Entries;
};

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class>
inline constexpr bool Unsupported = false;
}  // namespace detail

// One authored value at a field path ("items[2].value"). Reads it into a C++
// value of the field's type, or records an error for the path and leaves the
// target as it was.
//
// What a type reads from:
//   bool                     true or false
//   integers                 a whole number in the type's range
//   float, double            a number in the type's range
//   std::string              a string
//   enumerations             a name of their EnumTable
//   std::vector<T>           a list of T
//   std::shared_ptr<T>       {"ref": "asset/name"}: the asset of that name, which must be a T;
//                            {"kind": "Kind", ...fields}: a new object of a registered kind that is a T;
//                            null: no object
//   a class with Read        an object of its fields (a record held by value)
class FieldValue {
public:
    FieldValue(LoadSession& session, const nlohmann::json& json, std::string path, int depth);

    const std::string& Path() const { return path; }
    bool IsNull() const;

    // Records an error of this value; the load fails with it.
    void Error(std::string_view message) const;

    template <class T>
    bool To(T& target) {
        if constexpr (std::same_as<T, bool>) {
            return ToBool(target);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            std::int64_t value = 0;
            if (!ToSigned(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max())) return false;
            target = static_cast<T>(value);
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            std::uint64_t value = 0;
            if (!ToUnsigned(value, std::numeric_limits<T>::max())) return false;
            target = static_cast<T>(value);
            return true;
        } else if constexpr (std::same_as<T, float>) {
            return ToFloat(target);
        } else if constexpr (std::same_as<T, double>) {
            return ToDouble(target);
        } else if constexpr (std::same_as<T, std::string>) {
            return ToString(target);
        } else if constexpr (NamedEnum<T>) {
            return ToEnum(target, std::span<const EnumEntry<T>>(EnumTable<T>::Entries));
        } else if constexpr (std::is_enum_v<T>) {
            static_assert(detail::Unsupported<T>, "give the enumeration an EnumTable, or read it with ReadEnum");
        } else if constexpr (detail::IsVector<T>::value) {
            return ToList(target);
        } else if constexpr (detail::IsSharedPtr<T>::value) {
            using Element = typename T::element_type;
            auto [ok, object] = ToObject(Runtime::TypeId::Of<Element>(), [](const Runtime::Object& candidate) {
                // Every object is an Object; the cast would be a null test of
                // a reference, which compilers rightly refuse.
                if constexpr (std::same_as<std::remove_cv_t<Element>, Runtime::Object>) {
                    (void)candidate;
                    return true;
                } else {
                    return dynamic_cast<const Element*>(&candidate) != nullptr;
                }
            });
            if (ok) target = std::dynamic_pointer_cast<Element>(std::move(object));
            return ok;
        } else if constexpr (ReadsFields<T>) {
            return ToRecord(&target, [](void* record, FieldReader& reader) { static_cast<T*>(record)->Read(reader); });
        } else {
            static_assert(detail::Unsupported<T>, "fields of this type cannot be read: give it a Read(FieldReader&)");
        }
    }

    template <class E>
    bool ToEnum(E& target, std::span<const EnumEntry<E>> entries) {
        std::string text;
        if (!ToString(text)) return false;
        std::vector<std::string_view> names;
        names.reserve(entries.size());
        for (const EnumEntry<E>& entry : entries) {
            if (entry.Name == text) {
                target = entry.Value;
                return true;
            }
            names.push_back(entry.Name);
        }
        UnknownName(text, names);
        return false;
    }

private:
    using IsA = bool (*)(const Runtime::Object&);

    bool ToBool(bool& target) const;
    bool ToSigned(std::int64_t& target, std::int64_t min, std::int64_t max) const;
    bool ToUnsigned(std::uint64_t& target, std::uint64_t max) const;
    bool ToFloat(float& target) const;
    bool ToDouble(double& target) const;
    bool ToString(std::string& target) const;
    void UnknownName(std::string_view text, std::span<const std::string_view> names) const;

    // The number of elements of a list, or nothing after recording why the
    // value is not one.
    std::optional<size_t> ListSize() const;
    FieldValue Element(size_t index) const;

    template <class Vector>
    bool ToList(Vector& target) {
        std::optional<size_t> size = ListSize();
        if (!size) return false;
        Vector items;
        items.reserve(*size);
        bool ok = true;
        for (size_t index = 0; index < *size; ++index) {
            typename Vector::value_type item{};
            ok = Element(index).To(item) && ok;
            items.push_back(std::move(item));
        }
        if (ok) target = std::move(items);
        return ok;
    }

    bool ToRecord(void* record, void (*read)(void* record, FieldReader& reader));
    std::pair<bool, std::shared_ptr<Runtime::Object>> ToObject(Runtime::TypeId expected, IsA isA);

    LoadSession* session;
    const nlohmann::json* json;
    std::string path;
    int depth;
};

// The fields of one authored object: an asset, an inline object or a record.
// Every field a Read asks for, present or not, counts as known; once Read
// returns, any other field of the object is reported as unknown (a typo
// would otherwise fall back silently to the default).
class FieldReader {
public:
    FieldReader(LoadSession& session, const nlohmann::json& object, std::string path, int depth,
                std::span<const std::string_view> reserved);

    // The path of this object: empty for an asset, "entry.conditions[1]" below.
    const std::string& Path() const { return path; }

    // Whether the object has a field; the field then counts as known.
    bool Has(std::string_view field);

    // Reads a field when it is present; an absent field leaves the target as
    // it is (its initializer is the default). True when a value was read.
    template <class T>
    bool Read(std::string_view field, T& target) {
        std::optional<FieldValue> value = Field(field);
        return value && value->To(target);
    }

    // As Read, but an absent field is an error, and so is null for an object.
    template <class T>
    bool ReadRequired(std::string_view field, T& target) {
        std::optional<FieldValue> value = Field(field);
        if (!value) {
            Missing(field);
            return false;
        }
        if constexpr (detail::IsSharedPtr<T>::value) {
            if (value->IsNull()) {
                value->Error("must not be null");
                return false;
            }
        }
        return value->To(target);
    }

    template <class T>
    T Get(std::string_view field, T fallback = T{}) {
        Read(field, fallback);
        return fallback;
    }

    template <class T>
    T GetRequired(std::string_view field) {
        T value{};
        ReadRequired(field, value);
        return value;
    }

    // Reads an enumeration by name from an explicit table.
    template <class E>
    bool ReadEnum(std::string_view field, E& target, std::span<const EnumEntry<E>> entries) {
        std::optional<FieldValue> value = Field(field);
        return value && value->ToEnum(target, entries);
    }

    // Accepts a field without reading it (editor bookkeeping with no use at
    // run time).
    void Ignore(std::string_view field);

    // Records an error of a field (a value out of its allowed set, fields that
    // contradict each other); the load fails with it.
    void Error(std::string_view field, std::string_view message) const;
    // Records an error of the object itself.
    void Error(std::string_view message) const;

    // Reports the fields nobody asked for. Called by the loader after Read.
    void ReportUnknownFields() const;

private:
    std::optional<FieldValue> Field(std::string_view field);
    void Missing(std::string_view field) const;
    std::string FieldPath(std::string_view field) const;

    LoadSession* session;
    const nlohmann::json* object;
    std::string path;
    int depth;
    std::span<const std::string_view> reserved;
    std::vector<std::string> asked;
};

}  // namespace Platform::Assets

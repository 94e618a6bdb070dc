#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

// Type names:
//
// A type's full name is its demangled C++ name with namespaces
// (`Halvex::Cragwight::Mine::RockConfig`); the standard string prints as
// `std::string`. The short name is the last component outside template
// arguments. Both come from `platform/runtime/TypeName.h`.

namespace Platform::Runtime {

// Demangled name with its namespaces, as C++ spells it:
// "Halvex::Cragwight::Mine::RockConfig".
std::string FullNameOf(const std::type_info& type);

// The class name without its namespaces: "RockConfig".
std::string ShortNameOf(const std::type_info& type);

// Shortens a full name to its class name, keeping template arguments intact.
std::string_view ShortName(std::string_view fullName);

template <class T>
std::string FullName() {
    return FullNameOf(typeid(T));
}

template <class T>
std::string ShortName() {
    return ShortNameOf(typeid(T));
}

// A type identity that can key a map and print itself.
class TypeId {
public:
    explicit TypeId(const std::type_info& type) : info(&type) {}

    template <class T>
    static TypeId Of() {
        return TypeId(typeid(T));
    }

    std::string FullName() const;
    std::string Name() const;
    std::type_index Index() const { return std::type_index(*info); }
    const std::type_info& Info() const { return *info; }

    friend bool operator==(const TypeId& a, const TypeId& b) { return *a.info == *b.info; }

private:
    const std::type_info* info;
};

}  // namespace Platform::Runtime

template <>
struct std::hash<Platform::Runtime::TypeId> {
    size_t operator()(const Platform::Runtime::TypeId& id) const noexcept {
        return std::hash<std::type_index>{}(id.Index());
    }
};

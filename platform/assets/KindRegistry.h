#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeName.h"

namespace Platform::Assets {

class FieldReader;

// Types that read authored fields through a Read(FieldReader&) member.
template <class T>
concept ReadsFields = requires(T& object, FieldReader& reader) {
    object.Read(reader);
};

// The kind names that data files write in "kind" and the classes they make.
// Only concrete classes are registered; a field typed as a base class or an
// interface accepts every registered kind that is one, and names the base in
// its error for any other kind.
class KindRegistry {
public:
    struct Kind {
        std::string Name;
        Runtime::TypeId Type;
        bool IsAsset;
        std::function<std::shared_ptr<Runtime::Object>()> Create;
        void (*Read)(Runtime::Object& object, FieldReader& reader);
    };

    // Registers T under a kind name, made with its default constructor.
    template <class T>
    void Register(std::string name) {
        static_assert(std::is_default_constructible_v<T>, "a kind without a default constructor needs a factory");
        Register<T>(std::move(name), [] { return std::make_shared<T>(); });
    }

    // Registers T under a kind name, made by a factory.
    template <class T, class Factory>
    requires std::convertible_to<std::invoke_result_t<Factory&>, std::shared_ptr<T>>
    void Register(std::string name, Factory factory) {
        static_assert(!std::is_abstract_v<T>, "register concrete kinds; a field typed as a base accepts them all");
        static_assert(std::derived_from<T, Runtime::Object>, "kinds derive from Platform::Runtime::Object");
        Add(Kind{std::move(name), Runtime::TypeId::Of<T>(), std::derived_from<T, Asset>,
                 [factory = std::move(factory)]() mutable -> std::shared_ptr<Runtime::Object> {
                     return std::shared_ptr<T>(factory());
                 },
                 &ReadAs<T>});
    }

    // The kind of a name, or null.
    const Kind* Find(std::string_view name) const;

    // The registered kind closest to a misspelt name, or empty when none is
    // close enough to be a likely typo.
    std::string_view Closest(std::string_view name) const;

    std::vector<std::string_view> Names() const;

private:
    template <class T>
    static void ReadAs(Runtime::Object& object, FieldReader& reader) {
        if constexpr (ReadsFields<T>) {
            dynamic_cast<T&>(object).Read(reader);
        }
    }

    void Add(Kind kind);

    std::map<std::string, Kind, std::less<>> kinds;
};

}  // namespace Platform::Assets

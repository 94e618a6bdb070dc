#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/engine/EngineObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Color.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeName.h"

namespace Halvex::ReactiveAssets {

namespace detail {
template <class T>
struct IsSharedPointer : std::false_type {};
template <class T>
struct IsSharedPointer<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

// The value a fresh value of a value type starts from: the zero struct.
// Specialized where the C++ default constructor means something else.
template <class V>
struct ZeroValue {
    static V Get() { return V{}; }
};
// A new colour is white; the zero colour is transparent black.
template <>
struct ZeroValue<Platform::Engine::Color> {
    static Platform::Engine::Color Get() { return Platform::Engine::Color::Clear(); }
};

// How a value type of the system is held in C++ and carried as an untyped
// object. The type argument V is always the value type itself, as the
// container and the assets name it (`ITimeProvider`, `RockConfig`, `int`,
// `std::string`, `Transform`), never a pointer to it:
// - reference types are classes deriving from Platform::Runtime::Object
//   (services, models, configuration records). A value is held as
//   std::shared_ptr<V>; absent is null; carried untyped as the object itself.
// - engine objects (components, game objects) belong to the scene tree and
//   cannot be shared: a value is held as a Platform::Engine::Handle<V>, which
//   reads as absent once the object is destroyed; carried untyped as a boxed
//   handle to the object (absent: null), so "is a" tests still follow the
//   class tree and never reach a destroyed object.
// - value types are everything else (bool, int, float, std::string, colours,
//   vectors, plain structs). A value is held as V; carried untyped as
//   Platform::Runtime::Box<V>; it is never absent.
template <class V>
struct Boxing {
    static_assert(!detail::IsSharedPointer<V>::value,
                  "name the value type itself: Boxing<IService> holds std::shared_ptr<IService>");
    static_assert(!std::is_reference_v<V> && !std::is_const_v<V> && !std::is_pointer_v<V>, "name the plain value type");

    // A class of the object tree: conversions to its bases apply.
    static constexpr bool IsClassType = std::is_base_of_v<Platform::Runtime::Object, V>;
    static constexpr bool IsEngineObject = std::is_base_of_v<Platform::Engine::EngineObject, V>;
    // Held as std::shared_ptr<V>.
    static constexpr bool IsReference = IsClassType && !IsEngineObject;

    // The C++ type of one value.
    using Held = std::conditional_t<IsEngineObject, Platform::Engine::Handle<V>,
                                    std::conditional_t<IsReference, std::shared_ptr<V>, V>>;

    // The identity the container keys by and messages print.
    static Platform::Runtime::TypeId Type() { return Platform::Runtime::TypeId::Of<V>(); }

    static Platform::Runtime::ObjectPtr Box(const Held& value) {
        if constexpr (IsEngineObject) {
            if (!value) return nullptr;
            return std::make_shared<EngineObjectBox>(EngineObjectHandle(value.Get()));
        } else if constexpr (IsReference) {
            return value;
        } else {
            return std::make_shared<Platform::Runtime::Box<V>>(value);
        }
    }

    // Whether an untyped value is a V: present and of the class V or derived
    // from it (class types; a destroyed engine object is absent), or exactly
    // a boxed V (value types).
    static bool IsA(const Platform::Runtime::ObjectPtr& object) {
        if constexpr (IsEngineObject) {
            return dynamic_cast<V*>(EngineObjectOf(object)) != nullptr;
        } else if constexpr (IsReference) {
            return dynamic_cast<const V*>(object.get()) != nullptr;
        } else {
            return dynamic_cast<const Platform::Runtime::Box<V>*>(object.get()) != nullptr;
        }
    }

    // Converts an untyped value back:
    // - class types: absent stays absent (so does a destroyed engine object);
    //   a present object that is not a V throws InvalidCastException;
    // - value types: it must be exactly a boxed V (InvalidCastException
    //   otherwise); absent throws NullReferenceException.
    static Held Unbox(const Platform::Runtime::ObjectPtr& object) {
        if constexpr (IsEngineObject) {
            if (!object) return Held{};
            if (dynamic_cast<const EngineObjectBox*>(object.get()) == nullptr) ThrowInvalidCast(*object);
            Platform::Engine::EngineObject* target = EngineObjectOf(object);
            if (target == nullptr) return Held{};
            auto* cast = dynamic_cast<V*>(target);
            if (cast == nullptr) ThrowInvalidCast(*target);
            return Held(cast);
        } else if constexpr (IsReference) {
            if (!object) return nullptr;
            auto cast = std::dynamic_pointer_cast<V>(object);
            if (!cast) ThrowInvalidCast(*object);
            return cast;
        } else {
            if (!object) {
                throw Platform::Runtime::NullReferenceException("Cannot unbox an absent value to " + Type().FullName());
            }
            auto* box = dynamic_cast<const Platform::Runtime::Box<V>*>(object.get());
            if (box == nullptr) ThrowInvalidCast(*object);
            return box->Value;
        }
    }

    // The presence test of a held value: absent for class types (a
    // destroyed engine object included); a value type is always present.
    static bool IsPresent(const Held& value) {
        if constexpr (IsClassType) {
            return static_cast<bool>(value);
        } else {
            (void)value;
            return true;
        }
    }

    // The value every reset starts from: absent, false, 0, the zero struct.
    static Held Default() {
        if constexpr (IsClassType) {
            return Held{};
        } else {
            return ZeroValue<V>::Get();
        }
    }

private:
    using EngineObjectHandle = Platform::Engine::Handle<Platform::Engine::EngineObject>;
    using EngineObjectBox = Platform::Runtime::Box<EngineObjectHandle>;

    static Platform::Engine::EngineObject* EngineObjectOf(const Platform::Runtime::ObjectPtr& object) {
        auto* box = dynamic_cast<const EngineObjectBox*>(object.get());
        return box != nullptr ? box->Value.Get() : nullptr;
    }

    [[noreturn]] static void ThrowInvalidCast(const Platform::Runtime::Object& object) {
        throw Platform::Runtime::InvalidCastException("Unable to cast object of type '" +
                                                      Platform::Runtime::FullNameOf(typeid(object)) + "' to type '" +
                                                      Type().FullName() + "'.");
    }
};

// The C++ type of one value of the value type V.
template <class V>
using Held = typename Boxing<V>::Held;

// Whether a pointer to From converts to a pointer to To (To is From, one of
// its bases or an interface it implements). The question is asked where only
// one of the two types is known statically: the asset knows its content, the
// caller its target, and they meet through a virtual call. Matching a thrown
// pointer against a handler is the language's one portable run-time upcast
// test between such types, so the asset throws a null pointer of its content
// class (ThrowNullPointerOf) and the caller's handler decides.
template <class From>
[[noreturn]] void ThrowNullPointerOf() {
    throw static_cast<From*>(nullptr);
}

template <class To>
bool IsThrownPointerConvertibleTo(void (*thrower)()) {
    try {
        thrower();
    } catch (To*) {
        return true;
    } catch (...) {
        return false;
    }
    return false;
}

}  // namespace Halvex::ReactiveAssets

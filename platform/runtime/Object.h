#pragma once

#include <memory>

namespace Platform::Runtime {

// The one polymorphic root of everything that is bound, looked up or tested
// by type at run time ("is a T" tests are dynamic casts from here). Interfaces
// derive from it virtually so that a class implementing several of them still
// has a single root.
class Object {
public:
    virtual ~Object() = default;
};

using ObjectPtr = std::shared_ptr<Object>;

// A plain value (bool, int, float, string, a struct) carried where an Object
// is expected.
template <class T>
class Box final : public Object {
public:
    explicit Box(T value) : Value(std::move(value)) {}
    T Value;
};

}  // namespace Platform::Runtime

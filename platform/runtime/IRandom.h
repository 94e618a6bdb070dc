#pragma once

#include "platform/runtime/Object.h"

namespace Platform::Runtime {

// A source of uniform random numbers. Code that draws takes one of these so
// that a test can script the values it gets.
class IRandom : public virtual Object {
public:
    // A float in the closed range between a and b (both ends can come out),
    // in either order; a when they are equal.
    virtual float Range(float a, float b) = 0;
    // An int in [minInclusive, maxExclusive); minInclusive when the range is
    // empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

}  // namespace Platform::Runtime

#pragma once

#include "platform/runtime/Object.h"

namespace Platform::Engine {

class Collider2D;

// A component that hears the trigger contacts of its object's colliders (and
// of the colliders its object's Rigidbody2D carries): the world calls it
// after the fixed step in which a contact with a trigger began or ended,
// with the collider on the other side.
class ITriggerHandler2D : public virtual Runtime::Object {
public:
    ~ITriggerHandler2D() override = default;

    virtual void OnTriggerEnter2D(Collider2D& other) = 0;
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace Platform::Engine

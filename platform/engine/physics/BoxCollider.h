#pragma once

#include "platform/engine/physics/Collider.h"

namespace Platform::Engine {

// An axis-aligned box (see Collider on why transforms do not turn it).
class BoxCollider final : public Collider {
public:
    Vector3 Size() const { return size; }
    // Throws ArgumentOutOfRangeException when a component is negative or not finite.
    void SetSize(Vector3 value);

    Bounds WorldBounds() const override { return {WorldCenter(), size * 0.5f}; }
    bool OverlapsSphere(Vector3 position, float queryRadius) const override;
    std::optional<CastContact> Cast(Vector3 origin, float castRadius, Vector3 direction,
                                    float maxDistance) const override;

private:
    Vector3 size = Vector3::One();
};

}  // namespace Platform::Engine

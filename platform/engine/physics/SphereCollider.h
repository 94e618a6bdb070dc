/*
 * A sphere shape for overlap and cast queries, placed at WorldCenter(), with a radius that
 * SetRadius keeps finite and at least 0.
 */
#pragma once

#include "platform/engine/physics/Collider.h"

namespace Platform::Engine {

class SphereCollider final : public Collider {
public:
    float Radius() const { return radius; }
    // Throws ArgumentOutOfRangeException when negative or not finite.
    void SetRadius(float value);

    Bounds WorldBounds() const override { return {WorldCenter(), {radius, radius, radius}}; }
    // Spheres that just touch count as overlapping, because the comparison includes equality.
    bool OverlapsSphere(Vector3 position, float queryRadius) const override;
    std::optional<CastContact> Cast(Vector3 origin, float castRadius, Vector3 direction,
                                    float maxDistance) const override;

private:
    float radius = 0.5f;
};

}  // namespace Platform::Engine

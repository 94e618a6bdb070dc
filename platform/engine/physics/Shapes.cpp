#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/physics/Vector3Math.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Engine {
namespace {

using Math = Vector3Math;

bool IsSize(float value) {
    return std::isfinite(value) && value >= 0;
}

Vector3 ClosestPointOnBox(Vector3 point, Vector3 min, Vector3 max) {
    return {std::clamp(point.x, min.x, max.x), std::clamp(point.y, min.y, max.y), std::clamp(point.z, min.z, max.z)};
}

// Narrows [enter, exit] to the ray's stretch inside the slab [min, max] of one
// axis; false when the ray runs parallel to the slab outside it.
bool ClipToSlab(float origin, float direction, float min, float max, float& enter, float& exit) {
    if (direction == 0) return origin >= min && origin <= max;
    float t1 = (min - origin) / direction;
    float t2 = (max - origin) / direction;
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    exit = std::min(exit, t2);
    return enter <= exit;
}

}  // namespace

void SphereCollider::SetRadius(float value) {
    if (!IsSize(value))
        throw Runtime::ArgumentOutOfRangeException("A sphere collider's radius must be finite and not negative, not " +
                                                   std::to_string(value) + ".");
    radius = value;
}

bool SphereCollider::OverlapsSphere(Vector3 position, float queryRadius) const {
    float reach = radius + queryRadius;
    return Math::SqrMagnitude(position - WorldCenter()) <= reach * reach;
}

std::optional<Collider::CastContact> SphereCollider::Cast(Vector3 origin, float castRadius, Vector3 direction,
                                                          float maxDistance) const {
    // The swept sphere touches this one when its centre's ray meets the sphere
    // of both radii about this centre.
    Vector3 centre = WorldCenter();
    float reach = radius + castRadius;
    Vector3 offset = origin - centre;
    float c = Math::SqrMagnitude(offset) - reach * reach;
    if (c <= 0) return CastContact{0, origin};
    float b = Math::Dot(offset, direction);
    if (b > 0) return std::nullopt;  // outside and heading away
    float discriminant = b * b - c;
    if (discriminant < 0) return std::nullopt;
    float distance = std::max(0.0f, -b - std::sqrt(discriminant));
    if (distance > maxDistance) return std::nullopt;
    Vector3 castCentre = origin + direction * distance;
    return CastContact{distance, castCentre + Math::Normalized(centre - castCentre) * castRadius};
}

void BoxCollider::SetSize(Vector3 value) {
    if (!IsSize(value.x) || !IsSize(value.y) || !IsSize(value.z))
        throw Runtime::ArgumentOutOfRangeException("A box collider's size must be finite and not negative.");
    size = value;
}

bool BoxCollider::OverlapsSphere(Vector3 position, float queryRadius) const {
    Bounds bounds = WorldBounds();
    Vector3 closest = ClosestPointOnBox(position, bounds.Min(), bounds.Max());
    return Math::SqrMagnitude(position - closest) <= queryRadius * queryRadius;
}

std::optional<Collider::CastContact> BoxCollider::Cast(Vector3 origin, float castRadius, Vector3 direction,
                                                       float maxDistance) const {
    Bounds bounds = WorldBounds();
    Vector3 min = bounds.Min();
    Vector3 max = bounds.Max();
    Vector3 grow{castRadius, castRadius, castRadius};
    // The swept sphere touches the box while its centre is inside the box
    // grown by the radius with rounded edges; that shape lies within the box
    // grown square, which bounds the stretch to search.
    float enter = 0;
    float exit = maxDistance;
    Vector3 lo = min - grow;
    Vector3 hi = max + grow;
    if (!ClipToSlab(origin.x, direction.x, lo.x, hi.x, enter, exit) ||
        !ClipToSlab(origin.y, direction.y, lo.y, hi.y, enter, exit) ||
        !ClipToSlab(origin.z, direction.z, lo.z, hi.z, enter, exit))
        return std::nullopt;

    // The gap between the moving sphere and the box is convex along the ray,
    // so its first zero is found by locating its minimum and bisecting before it.
    auto gap = [&](float t) {
        Vector3 centre = origin + direction * t;
        return Math::Distance(centre, ClosestPointOnBox(centre, min, max)) - castRadius;
    };
    auto contactAt = [&](float t) {
        Vector3 centre = origin + direction * t;
        return CastContact{t, t == 0 ? origin : ClosestPointOnBox(centre, min, max)};
    };
    const float tolerance = 1e-6f * std::max(1.0f, castRadius);
    if (gap(enter) <= tolerance) return contactAt(enter);

    float left = enter;
    float right = exit;
    for (int i = 0; i < 100 && right - left > 0; ++i) {
        float third = (right - left) / 3;
        if (gap(left + third) <= gap(right - third))
            right = right - third;
        else
            left = left + third;
    }
    float nearest = (left + right) / 2;
    if (gap(nearest) > tolerance) return std::nullopt;

    float outside = enter;
    float touching = nearest;
    for (int i = 0; i < 100 && touching - outside > 0; ++i) {
        float middle = outside + (touching - outside) / 2;
        if (middle <= outside || middle >= touching) break;
        if (gap(middle) <= tolerance)
            touching = middle;
        else
            outside = middle;
    }
    return contactAt(touching);
}

}  // namespace Platform::Engine

/*
 * Moves the object beside its target by adding half of both sizes along Direction and converting
 * that target-local point to a position.
 */
#include "scenes_ui/ui/layout/FollowLayoutRect.h"

namespace Halvex::UI {

void FollowLayoutRect::LateUpdate() {
    auto* target = Target.Get();
    if (target == nullptr) return;
    Direction = Direction.Normalized();
    auto* own = GetComponent<Platform::Engine::RectTransform>();
    float ownWidth = own != nullptr ? own->Width() : 0;
    float ownHeight = own != nullptr ? own->Height() : 0;
    // A target 200 wide and an object 100 wide give x = 100 + 50 for Direction (1, 0).
    Platform::Engine::Vector3 local{target->Width() * 0.5f * Direction.x + ownWidth * 0.5f * Direction.x,
                                    target->Height() * 0.5f * Direction.y + ownHeight * 0.5f * Direction.y, 0};
    auto* self = own != nullptr ? own : GetComponent<Platform::Engine::Transform>();
    if (self != nullptr) self->SetPosition(target->TransformPoint(local));
}

}  // namespace Halvex::UI

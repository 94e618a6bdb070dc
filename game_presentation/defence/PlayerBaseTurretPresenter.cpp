/*
 * Hands the two muzzle transforms to their assets on Awake, then turns the cannon a limited step
 * on every engine update. The attack target is read afresh for each step, so a changed or lost
 * target needs no subscription of its own.
 */
#include "game_presentation/defence/PlayerBaseTurretPresenter.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Mathf.h"

namespace Halvex::Cragwight::Buildings::Presentation {

using Platform::Engine::Transform;
using Platform::Engine::Vector2;

namespace {

void Publish(const std::shared_ptr<ReactiveAssets::TransformReactiveAsset>& asset,
             const Platform::Engine::Handle<Transform>& muzzle) {
    if (asset && asset->HasValue()) asset->SetValue(muzzle);
}

}  // namespace

void PlayerBaseTurretPresenter::Awake() {
    Publish(bulletOriginLeftAsset, bulletOriginLeft);
    Publish(bulletOriginRightAsset, bulletOriginRight);
}

void PlayerBaseTurretPresenter::OnModelChanged(const Attacks::AttackTargetPtr& target) {
    // A target that is not a PlayerBase casts to null; GoalAngle then gives 0 and the cannon turns
    // upright.
    playerBase = std::dynamic_pointer_cast<Player::PlayerBase>(target);
    ModelSubscriptions().Add(GetEngine().EveryUpdate().Subscribe([this](Platform::Runtime::Unit) { Turn(); }));
}

float PlayerBaseTurretPresenter::GoalAngle() const {
    if (!playerBase) return 0;
    const Attacks::AttackTargetPtr& target = playerBase->AttackController()->Target();
    if (!target) return 0;
    const Vector2 toTarget = target->Position() - playerBase->Position();
    // A target practically on top of the base gives no usable direction. Otherwise an offset of
    // (3, 3) gives atan2(-3, 3), which is -45 degrees: a turn to the right.
    if (toTarget.Magnitude() <= Vector2::NormalizeEpsilon) return 0;
    // The turn about the view axis that brings up (0, 1) onto the direction.
    return std::atan2(-toTarget.x, toTarget.y) * Platform::Engine::Mathf::Rad2Deg;
}

void PlayerBaseTurretPresenter::Turn() {
    Transform* cannon = turret.Get();
    if (cannon == nullptr) return;
    const float current = cannon->WorldRotationZ();
    const float angle =
        Platform::Engine::Mathf::MoveTowardsAngle(current, GoalAngle(), RotationSpeed * GetEngine().Time().DeltaTime());
    const Transform* parent = cannon->ParentTransform();
    // The step is worked out in world degrees but stored locally: 30 under a parent turned by 10
    // becomes 20.
    cannon->SetLocalEulerAngles({0, 0, angle - (parent != nullptr ? parent->WorldRotationZ() : 0.0f)});
}

}  // namespace Halvex::Cragwight::Buildings::Presentation

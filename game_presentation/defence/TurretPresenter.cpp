/*
 * Sets a turret up once when its model is bound: muzzle, sprite, place and mirroring by wall. From
 * then on every engine update eases the barrel towards TargetAngle. The wall side found during the
 * set-up picks both the scale and the angle formula, so the two have to be changed together.
 */
#include "game_presentation/defence/TurretPresenter.h"

#include <algorithm>
#include <cmath>

#include "game_presentation/sprites/GameSprites.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Mathf.h"

namespace Halvex::Cragwight::Turrets::Presentation {

using Platform::Engine::Transform;
using Platform::Engine::Vector2;

void TurretPresenter::OnModelChanged(const TurretPtr& model) {
    turret = model;
    // Speed left over from an earlier model would otherwise carry into the first damped step.
    angleVelocity = 0;
    if (bulletOriginAsset && bulletOriginAsset->HasValue()) {
        if (const auto origins = bulletOriginAsset->Value()) {
            // A position index without an entry publishes nothing, and the rest of the set-up
            // still runs.
            if (const auto* entry = origins->Origins.Find(model->PositionIndex()))
                (*entry)->SetValue(Platform::Engine::Handle<Transform>(bulletOrigin.Get()));
        }
    }
    if (Platform::Engine::SpriteRenderer* sprite = turretSprite.Get()) {
        sprite->sprite = Cragwight::Presentation::GameSprites::Of(GetEngine())
                             .World(model->Config()->TurretSprite, TurretSpritePivot);
    }
    const Vector2 position = model->Position();
    // An x of exactly 0 counts as the right wall.
    isOnLeftWall = position.x < 0;
    if (auto* transform = GetComponent<Transform>()) {
        transform->SetPosition({position.x, position.y, 0});
        transform->SetLocalScale(isOnLeftWall ? Platform::Engine::Vector3{1, -1, 1}
                                              : Platform::Engine::Vector3{-1, 1, 1});
    }
    ModelSubscriptions().Add(GetEngine().EveryUpdate().Subscribe([this](Platform::Runtime::Unit) { Aim(); }));
}

float TurretPresenter::TargetAngle() const {
    if (!turret) return 90;
    const Attacks::AttackTargetPtr& target = turret->AttackController()->Target();
    if (!target) return 90;
    const Vector2 toTarget = target->Position() - turret->Position();
    const Vector2 direction = toTarget.Normalized();
    // 0 straight up, positive towards +x.
    const float a = std::atan2(direction.x, direction.y) * Platform::Engine::Mathf::Rad2Deg;
    // Turns the angle from straight up into the mirrored barrel's own angle. On the left wall a
    // target straight across has a = 90 and gives 180 - 90 = 90; one halfway up has a = 45 and
    // gives 135. On the right wall straight across is a = -90, which gives 90 again.
    const float angle = isOnLeftWall ? 180 - a : -a;
    return angle < 0 ? 0.0f : std::min(angle, 180.0f);
}

void TurretPresenter::Aim() {
    Platform::Engine::SpriteRenderer* sprite = turretSprite.Get();
    Transform* barrel = sprite != nullptr ? sprite->GetComponent<Transform>() : nullptr;
    if (barrel == nullptr) return;
    const float current = barrel->WorldRotationZ();
    // The call keeps its speed in angleVelocity from one frame to the next, so it should run once
    // per update. Infinity leaves the turning speed uncapped.
    const float angle =
        Platform::Engine::Mathf::SmoothDampAngle(current, TargetAngle(), angleVelocity, RotationSmoothTime,
                                                 Platform::Engine::Mathf::Infinity, GetEngine().Time().DeltaTime());
    const Transform* parent = barrel->ParentTransform();
    barrel->SetLocalEulerAngles({0, 0, angle - (parent != nullptr ? parent->WorldRotationZ() : 0.0f)});
}

}  // namespace Halvex::Cragwight::Turrets::Presentation

#pragma once

#include <memory>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "game/turrets/ITurret.h"
#include "game_presentation/reactive_assets/TurretReactiveAssets.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Transform.h"

namespace Halvex::Cragwight::Turrets::Presentation {

// A built turret: it puts its muzzle into its slot's entry of the bullet
// origins (the turret's gun fires from there), shows the turret's sprite on
// its wall (mirrored so that it faces the shaft) and turns the barrel towards
// its gun's target with a damped step, or to the horizontal without one. The
// barrel's angle is kept between straight up and straight down on the shaft
// side: a target on the wall side is aimed at along the wall.
//
// The barrel sprite is on the turret's own object, so the wall's mirroring
// is applied before the turn (the angles below assume it): on the left wall
// 0 points down and 180 up, on the right wall 0 up and 180 down.
class TurretPresenter final : public ReactiveAssets::ReactiveAssetReferenceComponent<ITurret> {
public:
    static constexpr float RotationSmoothTime = 0.1f;
    // The picture of a turret config's TurretSprite: barrel pointing up,
    // turning about its base.
    static constexpr Platform::Engine::Vector2 TurretSpritePivot{0.5f, 0.3f};

    // --- Editor-set fields ---
    std::shared_ptr<AllTurretBulletOrigins> bulletOriginAsset;
    Platform::Engine::Handle<Platform::Engine::Transform> bulletOrigin;
    Platform::Engine::Handle<Platform::Engine::SpriteRenderer> turretSprite;
    Platform::Engine::Handle<Platform::Engine::SpriteRenderer> baseSprite;

    bool IsOnLeftWall() const { return isOnLeftWall; }
    // The angle the barrel turns to now: 90 without a target.
    float TargetAngle() const;

protected:
    void OnModelChanged(const TurretPtr& turret) override;
    void OnModelChangedToNull() override { turret = nullptr; }

private:
    void Aim();

    TurretPtr turret;
    bool isOnLeftWall = false;
    float angleVelocity = 0;
};

}  // namespace Halvex::Cragwight::Turrets::Presentation

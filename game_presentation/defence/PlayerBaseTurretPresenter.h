#pragma once

#include <memory>

#include "core/reactive_assets/BasicReactiveAssets.h"
#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "game/defence/attacks/IAttackTarget.h"
#include "game/defence/player/PlayerBase.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Transform.h"

namespace Halvex::Cragwight::Buildings::Presentation {

// The base's twin cannon: it publishes the two muzzles the base's gun fires
// from (the start-up reads them through the slots "PlayerBaseBulletOriginLeft"
// and "PlayerBaseBulletOriginRight") and turns the cannon towards the gun's
// target at 70 degrees per second at most, back upright without one.
class PlayerBaseTurretPresenter final : public ReactiveAssets::ReactiveAssetReferenceComponent<Attacks::IAttackTarget> {
public:
    static constexpr float RotationSpeed = 70;
    static constexpr const char* LeftOriginAssetId = "PlayerBaseBulletOriginLeft";
    static constexpr const char* RightOriginAssetId = "PlayerBaseBulletOriginRight";

    // --- Editor-set fields ---
    std::shared_ptr<ReactiveAssets::TransformReactiveAsset> bulletOriginLeftAsset;
    std::shared_ptr<ReactiveAssets::TransformReactiveAsset> bulletOriginRightAsset;
    Platform::Engine::Handle<Platform::Engine::Transform> turret;
    Platform::Engine::Handle<Platform::Engine::Transform> bulletOriginLeft;
    Platform::Engine::Handle<Platform::Engine::Transform> bulletOriginRight;

    // The cannon's goal now: up towards the target, 0 without one.
    float GoalAngle() const;

protected:
    void Awake() override;
    void OnModelChanged(const Attacks::AttackTargetPtr& target) override;
    void OnModelChangedToNull() override { playerBase = nullptr; }

private:
    void Turn();

    std::shared_ptr<Player::PlayerBase> playerBase;
};

}  // namespace Halvex::Cragwight::Buildings::Presentation

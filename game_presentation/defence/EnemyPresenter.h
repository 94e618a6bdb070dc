#pragma once

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "game/defence/attacks/IAttackTargetPresenter.h"
#include "game/defence/enemies/IEnemy.h"
#include "game_presentation/characters/HealthBarPresenter.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Vector3.h"

namespace Halvex::Cragwight::Attacks::Presentation {

// A night monster: its object follows the monster every frame and its bar
// shows its health; it is the target a projectile's presenter finds on the
// monster's collider. A pooled monster is shown before it is placed, so
// every enable parks the object far off screen (and out of every shot's
// way) until the next frame's follow puts it where the monster is.
class EnemyPresenter final : public ReactiveAssets::ReactiveAssetReferenceComponent<Enemies::IEnemy>,
                             public IAttackTargetPresenter {
public:
    static constexpr Platform::Engine::Vector3 ParkedPosition{1000, 1000, 1000};

    // --- Editor-set field ---
    Platform::Engine::Handle<Characters::Presentation::HealthBarPresenter> healthControllerPresenter;

    AttackTargetPtr Target() const override { return enemy; }

protected:
    void OnEnable() override;
    void OnModelChanged(const Enemies::EnemyPtr& model) override;
    void OnModelChangedToNull() override { enemy = nullptr; }

private:
    void Follow();

    Enemies::EnemyPtr enemy;
};

}  // namespace Halvex::Cragwight::Attacks::Presentation

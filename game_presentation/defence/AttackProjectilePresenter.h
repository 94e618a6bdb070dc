#pragma once

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "game/defence/attacks/IAttackProjectile.h"
#include "platform/engine/Handle.h"
#include "platform/engine/physics2d/ITriggerHandler2D.h"
#include "platform/engine/physics2d/Rigidbody2D.h"
#include "platform/reactive/Disposable.h"

namespace Halvex::Cragwight::Attacks {

// Flies one shot with the 2D physics and reports what it touches. The
// object is active exactly while its projectile is: the IsActive
// subscription is kept apart from the model's, so a pooled shot that goes
// inactive is shown again when it is fired again, and each firing gives the
// presenter its model anew: it starts at the source position, gets an
// impulse of the velocity times its body's mass (so it moves at the
// velocity) and points its up direction along it.
//
// A trigger it enters that carries an IAttackTargetPresenter is hit when its
// target is of the type the source shoots at (others let it fly on); one
// that carries none (a wall) ends the shot. A shot farther from where it was
// fired than its source's range ends too. Headless runs fly shots the same
// way: only the drawing differs.
class AttackProjectilePresenter final : public ReactiveAssets::ReactiveAssetReferenceComponent<IAttackProjectile>,
                                        public Platform::Engine::ITriggerHandler2D {
public:
    // --- Editor-set field ---
    Platform::Engine::Handle<Platform::Engine::Rigidbody2D> rigidbody2D;

    void OnTriggerEnter2D(Platform::Engine::Collider2D& other) override;

protected:
    void OnModelChanged(const AttackProjectilePtr& projectile) override;
    void OnModelChangedToNull() override { projectile = nullptr; }
    void OnDestroy() override;

private:
    void CheckRange();

    AttackProjectilePtr projectile;
    Platform::Reactive::DisposablePtr activeSubscription;
};

}  // namespace Halvex::Cragwight::Attacks

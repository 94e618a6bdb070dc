#pragma once

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "game/defence/attacks/IAttackTarget.h"
#include "game/defence/attacks/IAttackTargetPresenter.h"
#include "game_presentation/characters/HealthBarPresenter.h"
#include "platform/engine/Handle.h"

namespace Halvex::Cragwight::Attacks::Presentation {

// Shows a target's health (the base's) on its health bar; a projectile that
// touches the target's collider finds the target here.
class AttackTargetPresenter final : public ReactiveAssets::ReactiveAssetReferenceComponent<IAttackTarget>,
                                    public IAttackTargetPresenter {
public:
    // --- Editor-set field ---
    Platform::Engine::Handle<Characters::Presentation::HealthBarPresenter> healthControllerPresenter;

    AttackTargetPtr Target() const override { return target; }

protected:
    void OnModelChanged(const AttackTargetPtr& model) override {
        target = model;
        if (auto* bar = healthControllerPresenter.Get()) bar->Model()->Set(model->HealthController());
    }
    void OnModelChangedToNull() override { target = nullptr; }

private:
    AttackTargetPtr target;
};

}  // namespace Halvex::Cragwight::Attacks::Presentation

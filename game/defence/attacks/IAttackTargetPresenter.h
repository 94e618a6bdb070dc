#pragma once

#include "game/defence/attacks/IAttackTarget.h"

namespace Halvex::Cragwight::Attacks {

// Implemented by the presenters of targets, so that a projectile's presenter
// can find the model of what it touched.
class IAttackTargetPresenter : public virtual Platform::Runtime::Object {
public:
    ~IAttackTargetPresenter() override = default;
    virtual AttackTargetPtr Target() const = 0;
};

}  // namespace Halvex::Cragwight::Attacks

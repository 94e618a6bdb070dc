#pragma once

#include "platform/engine/scenes/ObjectTemplate.h"

namespace Halvex::Cragwight {

// The presenter template of one model type, bound in the container under the
// model's key (a turret id, an attack id, "RockPresenter"...). Each model type
// is a value type of its own, so templates of different families may share a
// key: a turret and its shot are both "MachineGun".
template <class TModel>
class ModelPresenterTemplate final : public Platform::Engine::ObjectTemplate {
public:
    using Model = TModel;
    using ObjectTemplate::ObjectTemplate;
};

}  // namespace Halvex::Cragwight

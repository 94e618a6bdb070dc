#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Selectables::Presentation {

// The selectable animations, as inline objects of data files: their curve
// and state configurations are authored, their targets wired by the scene.
void RegisterSelectablesKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Selectables::Presentation

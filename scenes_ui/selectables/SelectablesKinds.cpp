/*
 * Ties the names used in data files to the animation classes created for them. Registration has to
 * happen before a data file that uses one of these names is read.
 */
#include "scenes_ui/selectables/SelectablesKinds.h"

#include "scenes_ui/selectables/AnchorSelectableAnimation.h"
#include "scenes_ui/selectables/ColorSelectableAnimation.h"
#include "scenes_ui/selectables/CompositeSelectableAnimation.h"
#include "scenes_ui/selectables/FadeSelectableAnimation.h"
#include "scenes_ui/selectables/OffsetSelectableAnimation.h"
#include "scenes_ui/selectables/ScaleSelectableAnimation.h"

namespace Halvex::Selectables::Presentation {

void RegisterSelectablesKinds(Platform::Assets::KindRegistry& kinds) {
    // The strings are separate from the class names: a class can be renamed freely, but a changed
    // string no longer matches data files already written with it.
    kinds.Register<AnchorSelectableAnimation>("AnchorSelectableAnimation");
    kinds.Register<OffsetSelectableAnimation>("OffsetSelectableAnimation");
    kinds.Register<ColorSelectableAnimation>("ColorSelectableAnimation");
    kinds.Register<FadeSelectableAnimation>("FadeSelectableAnimation");
    kinds.Register<ScaleSelectableAnimation>("ScaleSelectableAnimation");
    kinds.Register<CompositeSelectableAnimation>("CompositeSelectableAnimation");
}

}  // namespace Halvex::Selectables::Presentation

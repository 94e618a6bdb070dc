#pragma once

#include <string>

#include "platform/engine/animation/AnimatedProperty.h"
#include "platform/tweening/AnimationCurve.h"

namespace Platform::Assets {
class FieldReader;
}

namespace Platform::Engine {

// One curve of a clip and what it poses: a property of the object at `path`
// below the sampled root ("" is the root itself, "Panel/Icon" the child
// "Icon" of its child "Panel"; the first child of each name is taken).
struct AnimationCurveBinding {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPositionX;
    Tweening::AnimationCurve curve;

    // Data files write {"path": "Icon", "property": "LocalScaleX", "curve": {"keys": [...]}};
    // property and curve are required.
    void Read(Assets::FieldReader& reader);
};

}  // namespace Platform::Engine

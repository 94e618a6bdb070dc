#pragma once

#include "platform/runtime/Object.h"

namespace Platform::Engine {

// Something that sizes or places layout rects: a layout group (its
// children) or a fitter (its own rect). The layout pass calls the
// horizontal step on every controller, top-down, then the vertical step.
class ILayoutController : public virtual Runtime::Object {
public:
    ~ILayoutController() override = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Fitters (which size their own rect) run before the groups on the same object.
    virtual bool IsSelfController() const { return false; }
};

}  // namespace Platform::Engine

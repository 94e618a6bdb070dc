#pragma once

#include "platform/runtime/Object.h"

namespace Platform::Engine {

// What a layout group or fitter asks of an element: its minimum, preferred
// and flexible size on each axis. -1 means "no opinion". The Calculate calls
// come first, horizontal before vertical, children before parents.
class ILayoutElement : public virtual Runtime::Object {
public:
    ~ILayoutElement() override = default;

    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    // Of several elements on one object, the highest priority with an
    // opinion wins.
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace Platform::Engine

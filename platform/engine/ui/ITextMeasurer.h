#pragma once

#include <string_view>

#include "platform/engine/ui/Vector2.h"
#include "platform/runtime/Object.h"

namespace Platform::Engine {

struct TextStyle {
    float fontSize = 36;
    bool bold = false;
    bool richText = true;
    // Break lines at spaces to fit this width; 0 or less: no wrapping.
    float wrapWidth = 0;
};

// Measures text as the renderer will lay it out: the width of its widest
// line and the height of its lines, in the label's units. The renderer hangs
// its measurer on the engine (engine.Attach<ITextMeasurer>); without one,
// labels estimate (see Label).
class ITextMeasurer : public virtual Runtime::Object {
public:
    ~ITextMeasurer() override = default;
    virtual Vector2 Measure(std::string_view text, const TextStyle& style) = 0;
};

}  // namespace Platform::Engine

/*
 * Gives labels their preferred size by measuring their text. Measure uses the engine's attached
 * measurer if there is one and otherwise falls back to EstimateTextSize, which sums approximate
 * item widths line by line.
 */
#include "platform/engine/ui/Label.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RichText.h"

namespace Platform::Engine {

Vector2 EstimateTextSize(std::string_view text, const TextStyle& style) {
    RichText parsed;
    parsed.Parse(text, style);
    float lineWidth = 0, widest = 0;
    int lines = text.empty() ? 0 : 1;
    for (const RichTextItem& item : parsed.items) {
        // At font size 36 and scale 1 an ordinary character adds 0.55 * 36 = 19.8 units.
        float em = style.fontSize * item.sizeScale;
        if (item.kind == RichTextItem::Kind::LineBreak) {
            widest = std::max(widest, lineWidth);
            lineWidth = 0;
            ++lines;
        } else if (item.monospace > 0) {
            lineWidth += item.monospaceInEm ? item.monospace * em : item.monospace;
        } else {
            lineWidth += (item.kind == RichTextItem::Kind::Sprite ? 1.0f : 0.55f) * em;
        }
    }
    // The last line has no break after it, so it is compared here. Height uses the base font size
    // and ignores size scales: two lines at 36 give 86.4.
    return {std::max(widest, lineWidth), static_cast<float>(lines) * 1.2f * style.fontSize};
}

Vector2 Label::Measure(float wrapWidth) const {
    TextStyle style = Style(enableWordWrapping ? wrapWidth : 0);
    if (auto* measurer = GetEngine().Find<ITextMeasurer>()) return measurer->Measure(text, style);
    return EstimateTextSize(text, style);
}

float Label::PreferredWidth() const {
    return Measure().x;
}

float Label::PreferredHeight() const {
    auto* rect = GetRectTransform();
    // Height depends on the rect's current width when wrapping is on, so the width must be settled
    // first. Without a rect, 0 means no wrapping.
    return Measure(rect != nullptr ? rect->Width() : 0).y;
}

}  // namespace Platform::Engine

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/ILayoutElement.h"
#include "platform/engine/ui/ITextMeasurer.h"
#include "platform/engine/ui/SpriteAtlas.h"

namespace Platform::Engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };
enum class TextOverflow {
    // Lines may run past the rect.
    Overflow,
    // Nothing is drawn outside the rect.
    Truncate
};

// A rich-text label drawn in its layout rect (see RichText for the tags).
// Its preferred size is the measured size of its text, from the renderer's
// measurer when there is one, else estimated at 0.55 em a character and
// 1.2 em a line.
class Label : public Graphic, public ILayoutElement {
public:
    float fontSize = 36;
    bool bold = false;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    bool enableWordWrapping = true;
    bool richText = true;
    TextOverflow overflowMode = TextOverflow::Overflow;
    // Sprites for <sprite name=...>; names it lacks leave an empty space.
    std::shared_ptr<SpriteAtlas> spriteAsset;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value) {
        if (text != value) text.assign(value.data(), value.size());
    }

    TextStyle Style(float wrapWidth = 0) const { return {fontSize, bold, richText, wrapWidth}; }

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float MinWidth() const override { return 0; }
    float MinHeight() const override { return 0; }

    // The size of the text laid out without wrapping, or wrapped to wrapWidth.
    Vector2 Measure(float wrapWidth = 0) const;

private:
    std::string text;
};

// Measures without a renderer: 0.55 em a character (or the <mspace> width),
// 1.2 em a line, no wrapping.
Vector2 EstimateTextSize(std::string_view text, const TextStyle& style);

}  // namespace Platform::Engine

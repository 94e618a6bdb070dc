#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/ITextMeasurer.h"

namespace Platform::Engine {

// One item of rich text after its tags are read: a character, a sprite
// placeholder or a line break, with the style in force at it.
struct RichTextItem {
    enum class Kind : std::uint8_t { Character, Sprite, LineBreak };

    Kind kind = Kind::Character;
    bool bold = false;
    bool hasColor = false;  // otherwise the label's colour
    char32_t code = 0;
    Color color{};
    // From <alpha=#AA>: multiplies the alpha of whichever colour applies.
    float alpha = 1;
    // Every character advances by this width (em of the font size when
    // monospaceInEm, else canvas units); 0: the font's own advances.
    float monospace = 0;
    bool monospaceInEm = true;
    // Font size relative to the label's.
    float sizeScale = 1;
    // For a sprite: the index of its name in RichText::spriteNames.
    std::uint32_t spriteIndex = 0;
};

// Rich text read into items. Tags understood: <color=#RGB|#RRGGBB|#RRGGBBAA|
// name> and </color>, <alpha=#AA>, <mspace=N> (canvas units) or
// <mspace=Nem> and </mspace>, <b> and </b>, <size=N> (canvas units),
// <size=N%> and </size>, <sprite name=NAME> (also quoted, or
// <sprite="ATLAS" name=NAME>), <br>, <noparse>...</noparse>; <i>, <u>, <s>
// and their closing tags are accepted and have no effect. "{name}" (a
// lower-case name of letters, digits, '-' and '_' starting with a letter,
// as the item presentation's "{coin}" tags) is the same as
// <sprite name=name>; "{0}" or "{AppName}" stay text. Anything else in
// angle brackets is shown as text, as is every tag when rich text is off.
// "\n" breaks the line. Malformed UTF-8 reads as U+FFFD.
struct RichText {
    std::vector<RichTextItem> items;
    std::vector<std::string> spriteNames;

    // Reuses the storage of an earlier parse. The style's font size, its
    // rich-text switch and its own boldness (which <b> and </b> then change)
    // count; the wrap width does not.
    void Parse(std::string_view text, const TextStyle& style);
};

// Decodes the UTF-8 character at text[index] and moves index past it.
char32_t DecodeUtf8(std::string_view text, std::size_t& index);

}  // namespace Platform::Engine

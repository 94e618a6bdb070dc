#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Label.h"

// Text views:
// Text views. `TextViewBase` keeps its arguments as strings (a value's text
// form is taken when it is set) and renders with `Platform::Text::FormatTo` into
// one reused buffer; `SetFormat` clears the argument list in place, so a
// `TimeSpanView` that sets its format on every tick allocates nothing. Index
// errors are `IndexOutOfRangeException`, format errors `FormatException`. The
// tick-down reads the engine's real clock (the sum of unscaled frame times),
// not the wall clock, so it is exact under a stepped loop; the time left shown
// at a tick is taken one 100 ns tick after it, so a tick that lands exactly on
// a whole second already shows the second that has begun (a wall clock always
// runs a little past its wait, which the authored behaviour relies on).
// `DOColor` is a tween of the tweening layer (`Tweens::ColorTo`, out-quad, game
// time) and returns its `Tween`.

namespace Halvex::UI {

// Owns one rich-text label and an optional composite format ("{0}/{1}").
// Presenters fill the placeholders one argument at a time; the label is
// rendered again after every change and always shows the whole result.
//
// Without a format the label shows argument 0 as it stands. Arguments not
// yet set render as the empty text, so a two-placeholder label shows its
// first argument as soon as that is set.
class TextViewBase : public Platform::Engine::Component {
public:
    // --- Editor-set fields ---
    // The label that shows the result.
    Platform::Engine::Handle<Platform::Engine::Label> text;
    // Null or empty: no format in use.
    std::string format;
    // The number of placeholders of `format` (see OnValidate).
    int formatArgumentCount = 0;

    // The label's current text.
    const std::string& GetText() const;
    bool IsFormatStringInUse() const { return !format.empty(); }

    // Editor validation: recounts `formatArgumentCount` as the number of
    // matches of \{[^{}]*\} in `format`.
    void OnValidate();
    // Editor reset: `text` becomes the label of this object.
    void Reset();

    // The current arguments; absent until first needed.
    const std::optional<std::vector<std::string>>& FormatArguments() const { return formatArguments; }

protected:
    // Replaces the format and makes `count` fresh empty arguments (earlier
    // arguments are dropped); renders nothing until the next set.
    // ArgumentOutOfRangeException for a negative count.
    void SetFormat(std::string_view newFormat, int count);
    // Stores the text at the index (making max(formatArgumentCount, 1)
    // arguments when there are none) and renders. IndexOutOfRangeException
    // for an index outside the arguments; FormatException when the format
    // names an argument beyond them.
    void SetText(std::string_view value, int formatArgumentIndex);
    // Renders the format with the given arguments as the whole list; the
    // stored arguments stay as they were.
    void SetText(std::span<const std::string> textArguments);
    void SetTextColor(Platform::Engine::Color color);
    Platform::Engine::Color GetTextColor() const;
    void SetTextOpacity(float opacity);
    // No format, no arguments, an empty label.
    void ClearAll();

private:
    void Render(std::span<const std::string> arguments);

    std::optional<std::vector<std::string>> formatArguments;
    // Reused by every render.
    std::string rendered;
};

}  // namespace Halvex::UI

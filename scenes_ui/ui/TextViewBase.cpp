/*
 * Keeps a list of string arguments and combines it with the format into the label's text. Storing
 * one argument and passing a whole list both end in Render, which picks between plain and
 * formatted output. Changing the format only prepares the list, so the label keeps its old text
 * until the next SetText.
 */
#include "scenes_ui/ui/TextViewBase.h"

#include <algorithm>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/runtime/Exceptions.h"
#include "platform/text/CompositeFormat.h"

namespace Halvex::UI {

const std::string& TextViewBase::GetText() const {
    return text->Text();
}

void TextViewBase::OnValidate() {
    formatArgumentCount = Platform::Text::CountFormatArguments(format);
}

void TextViewBase::Reset() {
    text = GetComponent<Platform::Engine::Label>();
}

void TextViewBase::SetFormat(std::string_view newFormat, int count) {
    if (count < 0) throw Platform::Runtime::ArgumentOutOfRangeException("formatArgumentCount must not be negative");
    format.assign(newFormat.data(), newFormat.size());
    formatArgumentCount = count;
    // A fresh list of empty arguments; the storage of the old one is kept,
    // so a view that keeps changing its format allocates nothing.
    if (!formatArguments) formatArguments.emplace();
    formatArguments->resize(static_cast<std::size_t>(count));
    // The resize keeps surviving strings with their old text, so going from 3 arguments to 2 would
    // otherwise leave two stale values.
    for (std::string& argument : *formatArguments) argument.clear();
}

void TextViewBase::SetText(std::string_view value, int formatArgumentIndex) {
    // The minimum of 1 gives a view without a format its argument 0.
    if (!formatArguments) formatArguments.emplace(static_cast<std::size_t>(std::max(formatArgumentCount, 1)));
    std::vector<std::string>& arguments = *formatArguments;
    if (formatArgumentIndex < 0 || static_cast<std::size_t>(formatArgumentIndex) >= arguments.size()) {
        throw Platform::Runtime::IndexOutOfRangeException(
            "Format argument index " + std::to_string(formatArgumentIndex) + " is outside the " +
            std::to_string(arguments.size()) + " arguments of the text view");
    }
    // The value is stored before rendering, so it stays in the list even when the format makes
    // Render throw.
    arguments[static_cast<std::size_t>(formatArgumentIndex)].assign(value.data(), value.size());
    Render(arguments);
}

void TextViewBase::SetText(std::span<const std::string> textArguments) {
    Render(textArguments);
}

void TextViewBase::Render(std::span<const std::string> arguments) {
    Platform::Engine::Label& label = *text;
    if (format.empty()) {
        // Only a caller's empty list gets here, as the indexed SetText has already checked its
        // index; front() needs an element.
        if (arguments.empty())
            throw Platform::Runtime::IndexOutOfRangeException("A text view without a format needs one argument");
        label.SetText(arguments.front());
        return;
    }
    rendered.clear();
    Platform::Text::FormatTo(rendered, format, arguments);
    label.SetText(rendered);
}

void TextViewBase::SetTextColor(Platform::Engine::Color color) {
    text->color = color;
}

Platform::Engine::Color TextViewBase::GetTextColor() const {
    return text->color;
}

void TextViewBase::SetTextOpacity(float opacity) {
    text->SetAlpha(opacity);
}

void TextViewBase::ClearAll() {
    format.clear();
    // The list is dropped, not emptied: the next SetText then builds one with a single argument,
    // while an empty list would reject index 0.
    formatArguments.reset();
    formatArgumentCount = 0;
    text->SetText("");
}

}  // namespace Halvex::UI

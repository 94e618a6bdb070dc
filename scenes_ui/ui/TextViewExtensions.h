#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/Handle.h"
#include "platform/engine/ui/Color.h"
#include "scenes_ui/ui/TextView.h"

namespace Halvex::TextViewExtensions {

// Each applies one text-view operation to every view of the array, in order.
// An absent (empty) array does nothing; a view that has been destroyed is a
// NullReferenceException, which stops the walk there.
using TextViews = std::span<const Platform::Engine::Handle<UI::TextView>>;

void SetAll(TextViews views, Platform::Engine::Color color);
void SetAll(TextViews views, std::string_view text);
inline void SetAll(TextViews views, const char* text) {
    SetAll(views, text == nullptr ? std::string_view() : std::string_view(text));
}
// The value is turned into its text once, then set on every view.
template <class T>
requires(!std::is_convertible_v<const T&, std::string_view> &&
         !std::is_convertible_v<const T&, std::span<const std::string>> &&
         requires(const T& value) { UI::ToText(value); }) void SetAll(TextViews views, const T& text) {
    if (views.empty()) return;
    const std::string converted = UI::ToText(text);
    SetAll(views, std::string_view(converted));
}
// Renders each view's format with `texts` as the arguments.
void SetAll(TextViews views, std::span<const std::string> texts);
// Gives each view the format, then renders it with `texts`.
void SetAll(TextViews views, std::string_view format, int formatArgumentCount, std::span<const std::string> texts);
void ClearAll(TextViews views);

}  // namespace Halvex::TextViewExtensions

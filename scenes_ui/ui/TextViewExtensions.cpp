/*
 * Runs one operation on the views in turn through a shared loop without rollback, so when a view
 * throws, those before it keep the change and those after it are untouched.
 */
#include "scenes_ui/ui/TextViewExtensions.h"

namespace Halvex::TextViewExtensions {

namespace {
template <class Apply>
void ForEachView(TextViews views, Apply&& apply) {
    for (const Platform::Engine::Handle<UI::TextView>& view : views) apply(*view);
}
}  // namespace

void SetAll(TextViews views, Platform::Engine::Color color) {
    ForEachView(views, [color](UI::TextView& view) { view.SetColor(color); });
}

void SetAll(TextViews views, std::string_view text) {
    ForEachView(views, [text](UI::TextView& view) { view.Set(text); });
}

void SetAll(TextViews views, std::span<const std::string> texts) {
    ForEachView(views, [texts](UI::TextView& view) { view.Set(texts); });
}

void SetAll(TextViews views, std::string_view format, int formatArgumentCount, std::span<const std::string> texts) {
    ForEachView(views, [&](UI::TextView& view) {
        // The format must go first: setting it empties the stored arguments and renders nothing,
        // and Set then renders once with the new texts.
        view.SetFormatString(format, formatArgumentCount);
        view.Set(texts);
    });
}

void ClearAll(TextViews views) {
    ForEachView(views, [](UI::TextView& view) { view.Clear(); });
}

}  // namespace Halvex::TextViewExtensions

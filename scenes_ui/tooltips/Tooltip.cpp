/*
 * Fills a tooltip with its anchor, offset and finished text; the overload that takes a bare
 * transform wraps it and passes on to the other.
 */
#include "scenes_ui/tooltips/Tooltip.h"

#include <utility>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/text/CompositeFormat.h"

namespace Halvex::Tooltips {

void Tooltip::Set(AnchorPtr anchor, Platform::Engine::Vector2 distanceFromAnchor, std::string_view newText,
                  std::span<const std::string> textArguments) {
    sceneAnchor = std::move(anchor);
    offsetFromAnchor = distanceFromAnchor;
    // Without arguments the formatter is skipped, so a literal "{0}" stays in the text.
    if (textArguments.empty()) {
        text.assign(newText);
    } else {
        text = Platform::Text::Format(newText, textArguments);
    }
}

void Tooltip::Set(Platform::Engine::Handle<Platform::Engine::Transform> anchor,
                  Platform::Engine::Vector2 distanceFromAnchor, std::string_view newText,
                  std::span<const std::string> textArguments) {
    // Each call makes a new observable, so two tooltips set from the same transform have different
    // anchor identities.
    Set(std::make_shared<Platform::Reactive::ReactiveProperty<Platform::Engine::Handle<Platform::Engine::Transform>>>(
            std::move(anchor)),
        distanceFromAnchor, newText, textArguments);
}

}  // namespace Halvex::Tooltips

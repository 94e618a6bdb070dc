#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/Handle.h"
#include "platform/engine/ui/Transform.h"
#include "platform/engine/ui/Vector2.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Object.h"

namespace Halvex::Tooltips {

// The observable transform a tooltip follows. The controller keys its active
// tooltips by this object's identity, not by the transform it holds.
using Anchor = Platform::Reactive::IReadOnlyReactiveProperty<Platform::Engine::Handle<Platform::Engine::Transform>>;
using AnchorPtr = std::shared_ptr<Anchor>;

// A short text shown next to an anchor. Pooled by the controller: every Set
// replaces the whole content.
class Tooltip final : public Platform::Runtime::Object {
public:
    const AnchorPtr& SceneAnchor() const { return sceneAnchor; }
    // In canvas units.
    Platform::Engine::Vector2 OffsetFromAnchor() const { return offsetFromAnchor; }
    const std::string& Text() const { return text; }

    // With at least one argument the text is a composite format ("{0}"...);
    // without, it is taken as it is, braces included.
    void Set(AnchorPtr anchor, Platform::Engine::Vector2 distanceFromAnchor, std::string_view text,
             std::span<const std::string> textArguments);
    // Wraps the transform in an observable of its own.
    void Set(Platform::Engine::Handle<Platform::Engine::Transform> anchor, Platform::Engine::Vector2 distanceFromAnchor,
             std::string_view text, std::span<const std::string> textArguments);

private:
    AnchorPtr sceneAnchor;
    Platform::Engine::Vector2 offsetFromAnchor{};
    std::string text;
};

}  // namespace Halvex::Tooltips

#pragma once

#include <memory>
#include <string>

#include "platform/engine/scenes/ObjectTemplate.h"
#include "platform/engine/ui/Vector3.h"

namespace Halvex::ReactiveAssets {

// A template of presenter instances: the object template an instance is
// built from (its root holds the presenter) and the local pose of the
// template's root, which a pooled list gives every instance it takes, so an
// instance moved by a layout or parked in the pool comes back as authored.
struct PresenterTemplate {
    std::shared_ptr<const Platform::Engine::ObjectTemplate> objectTemplate;
    Platform::Engine::Vector3 localPosition{};
    Platform::Engine::Vector3 localEulerAngles{};
    Platform::Engine::Vector3 localScale = Platform::Engine::Vector3::One();

    // The template's name; NullReferenceException without a template.
    const std::string& Name() const;
};

}  // namespace Halvex::ReactiveAssets

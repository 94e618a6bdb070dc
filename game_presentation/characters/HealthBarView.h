#pragma once

#include "game_presentation/characters/HealthBarPresenter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Vector2.h"

namespace Halvex::Cragwight::Characters::Presentation {

// How a health bar looks: where it floats above its owner's origin, its size
// in world units and its colours.
struct HealthBarStyle {
    Platform::Engine::Vector2 offset{0, 0.6f};
    Platform::Engine::Vector2 size{0.8f, 0.12f};
    Platform::Engine::Color back = Platform::Engine::Color::FromRgba32(0x1D1A24E0);
    Platform::Engine::Color fill = Platform::Engine::Color::FromRgba32(0x5FD35AFF);
};

// Builds a health bar under `parent`: an object "Health" holding the
// presenter (it stays active) and, below it, the small world-space canvas
// "Bar" with its slider (a back and a fill that the slider stretches), which
// the presenter shows and hides. Neither the canvas nor its images take
// touches. Returns the presenter, to be given its model.
HealthBarPresenter& AddHealthBar(Platform::Engine::GameObject& parent, const HealthBarStyle& style = {});

}  // namespace Halvex::Cragwight::Characters::Presentation

#pragma once

#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/scenes/SceneBuilder.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Vector2.h"
#include "scenes_ui/ui/TextView.h"

// The few building blocks every screen of the game is made of, from the
// engine's widgets alone. A screen is one screen-space canvas on its scene's
// first root object, so the root's show and hide handler shows and hides the
// whole picture, and the root's SceneRoot gates the screen's clicks.
namespace Halvex::Cragwight::Scenes::ScreenBuilder {

// Whether a picture takes the touches on it or lets them through.
enum class Touches : bool { PassThrough, Blocked };

// The first root of a screen scene, named after the scene: its SceneRoot,
// its show and hide handler (SceneActiveHandler) and a canvas over the whole
// screen on `layer`.
Platform::Engine::GameObject& CreateScreenRoot(Platform::Engine::SceneBuilder& builder, int layer);
// A screen-space canvas over the whole screen, scaled from the portrait
// design size.
void AddScreenCanvas(Platform::Engine::GameObject& root, int layer);

// A child filling its parent's rect.
Platform::Engine::GameObject& Stretch(Platform::Engine::GameObject& parent, std::string name);
// A child of the given size, `offset` from its parent's centre.
Platform::Engine::GameObject& Place(Platform::Engine::GameObject& parent, std::string name,
                                    Platform::Engine::Vector2 offset, Platform::Engine::Vector2 size);
// A child along the top edge of its parent, `height` tall and as wide as it.
Platform::Engine::GameObject& TopStrip(Platform::Engine::GameObject& parent, std::string name, float height);

Platform::Engine::Image& AddImage(Platform::Engine::GameObject& object, Platform::Engine::Color color, Touches touches);
// Centred text that touches pass through; bold is asked for with the <b> tag.
Platform::Engine::Label& AddText(Platform::Engine::GameObject& object, std::string_view text, float fontSize,
                                 Platform::Engine::Color color);
// A label with its text view; `format` has `arguments` placeholders (none:
// argument 0 as it stands).
UI::TextView& AddTextView(Platform::Engine::GameObject& object, const std::string& format, int arguments,
                          float fontSize, Platform::Engine::Color color);
// A slider of a back and a fill across its object, shown, not dragged.
Platform::Engine::Slider& AddBar(Platform::Engine::GameObject& object);
// A coloured button with a caption; the button tints its own image.
Platform::Engine::Button& AddButton(Platform::Engine::GameObject& parent, std::string name, std::string_view caption,
                                    Platform::Engine::Color color, Platform::Engine::Vector2 offset,
                                    Platform::Engine::Vector2 size);

// A centred panel that takes the touches on it, with a title at its top.
Platform::Engine::GameObject& AddPanel(Platform::Engine::GameObject& root, std::string_view title);

}  // namespace Halvex::Cragwight::Scenes::ScreenBuilder

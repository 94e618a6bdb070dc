#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/reactive_assets/ReactiveAsset.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/render/RgbaImage.h"
#include "platform/engine/render/SoftwareRenderer.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Vector2.h"
#include "platform/engine/ui/Vector3.h"
#include "scenes_ui/ui/TextView.h"

namespace Halvex::Cragwight::Testing {

// A reactive asset holding a value, as the start-up fills a slot.
template <class V>
std::shared_ptr<ReactiveAssets::ReactiveAsset<V>> AssetOf(const ReactiveAssets::Held<V>& value) {
    auto asset = std::make_shared<ReactiveAssets::ReactiveAsset<V>>();
    asset->ResetValue();
    asset->SetValue(value);
    return asset;
}

// A sprite of one colour and a size in pixels, for pictures a test reads
// back (the game's sprites draw 64 pixels per cell).
Platform::Engine::SpritePtr SolidSprite(const std::string& name, std::uint32_t rgba, int width = 64, int height = 64);

// The engine's world seen through one orthographic camera, with the UI's
// input step and an event system, drawn off-screen by the program's
// renderer. Taps go through the event system like a player's.
class WorldView {
public:
    // A camera at (x, y) showing `orthographicSize` units above and below.
    WorldView(Platform::Engine::Engine& engine, Platform::Engine::Vector2 centre, float orthographicSize);

    Platform::Engine::Camera& Camera() { return *camera; }
    // The screen point of a world point, pixels from the bottom left.
    Platform::Engine::Vector2 ScreenPoint(Platform::Engine::Vector3 world) const;
    // A press and a release at the world point, applied by the next frame.
    void Tap(Platform::Engine::Vector3 world);
    void TapScreen(Platform::Engine::Vector2 screen);
    // A press, moves of `dy` pixels, one per frame, and a release, stepped
    // with `step` between the events.
    template <class Step>
    void Drag(Platform::Engine::Vector2 from, float dy, int moves, Step step);

    const Platform::Engine::Render::RgbaImage& Draw();
    // The last picture's pixel at a world point, as 0xRRGGBBAA.
    std::uint32_t PixelAt(Platform::Engine::Vector3 world) const;
    std::uint32_t PixelAtScreen(Platform::Engine::Vector2 screen) const;

private:
    Platform::Engine::Engine& engine;
    Platform::Engine::Handle<Platform::Engine::Camera> camera;
    Platform::Engine::Render::SoftwareRenderer renderer;
    Platform::Engine::Render::RgbaImage picture;
};

// Whether a pixel shows about the colour (each channel within `tolerance`).
bool Near(std::uint32_t pixel, std::uint32_t rgba, int tolerance = 3);

// A screen scene of one root (a SceneRoot over a screen-space canvas), filled
// by `build` and loaded additively; `step` runs the frames until it is loaded.
// Returns the root. Pop-up buttons gate their clicks through the SceneRoot.
Platform::Engine::GameObject& LoadScreen(Platform::Engine::Engine& engine, const std::string& name,
                                         const std::function<void(Platform::Engine::GameObject& root)>& build,
                                         const std::function<void()>& step);

// A label with a text view on a new child of `parent`.
UI::TextView& MakeTextView(Platform::Engine::GameObject& parent, const std::string& name,
                           const std::string& format = {}, int argumentCount = 0);
// The text without the monospace tags that amounts carry.
std::string PlainText(const UI::TextViewBase& view);

}  // namespace Halvex::Cragwight::Testing

#include "tests/game_presentation/kit/PresentationTestKit.inl"

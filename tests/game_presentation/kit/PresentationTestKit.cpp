/*
 * Builds the scene pieces a presentation test needs and turns what they show into values a test
 * can compare. A WorldView adds a camera and an event system to the engine when constructed,
 * queues taps as pointer events and keeps the last picture it rendered. Draw must run before
 * either pixel query, since both read that stored picture. The free functions work without a view:
 * they make sprites and text views, load a screen scene, compare colours and strip tags from text.
 */
#include "tests/game_presentation/kit/PresentationTestKit.h"

#include <cstdlib>

#include "platform/engine/scenes/SceneSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Input.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/Transform.h"
#include "platform/engine/ui/UIRuntime.h"
#include "platform/runtime/Exceptions.h"
#include "scenes_ui/scene_management/SceneRoot.h"

namespace Halvex::Cragwight::Testing {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

Platform::Engine::SpritePtr SolidSprite(const std::string& name, std::uint32_t rgba, int width, int height) {
    auto pixels = std::make_shared<Platform::Engine::SpritePixels>();
    pixels->width = width;
    pixels->height = height;
    // Widening the width first makes the whole product a size_t. Each pixel takes four bytes, so
    // 64 x 64 gives 16384.
    pixels->rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < pixels->rgba.size(); i += 4) {
        // The colour is stored highest byte first, each cast keeping the low eight bits:
        // 0x806040FF becomes 80, 60, 40, FF.
        pixels->rgba[i] = static_cast<std::uint8_t>(rgba >> 24);
        pixels->rgba[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        pixels->rgba[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        pixels->rgba[i + 3] = static_cast<std::uint8_t>(rgba);
    }
    return std::make_shared<Platform::Engine::Sprite>(name, std::move(pixels), 64.0f);
}

WorldView::WorldView(Platform::Engine::Engine& engine, Vector2 centre, float orthographicSize) : engine(engine) {
    renderer.AttachTo(engine);
    Platform::Engine::UIRuntime::Install(engine);
    Platform::Engine::GameObject& cameraObject = engine.CreateGameObject("Camera");
    cameraObject.AddComponent<Platform::Engine::Transform>().SetPosition({centre.x, centre.y, -10});
    auto& made = cameraObject.AddComponent<Platform::Engine::Camera>();
    made.orthographicSize = orthographicSize;
    made.backgroundColor = Platform::Engine::Color::Black();
    camera = made;
    engine.CreateGameObject("EventSystem").AddComponent<Platform::Engine::EventSystem>();
}

Vector2 WorldView::ScreenPoint(Vector3 world) const {
    return camera->WorldToScreenPoint(world).XY();
}

void WorldView::Tap(Vector3 world) {
    TapScreen(ScreenPoint(world));
}

// Both events are queued at one point with no frame between them, so the caller has to step the
// engine before looking for an effect.
void WorldView::TapScreen(Vector2 screen) {
    auto& input = Platform::Engine::Input::Of(engine);
    input.QueuePointerDown(screen);
    input.QueuePointerUp(screen);
}

// The returned reference is to the view's own picture, which the next Draw renders into again.
const Platform::Engine::Render::RgbaImage& WorldView::Draw() {
    renderer.Render(engine, picture);
    return picture;
}

std::uint32_t WorldView::PixelAt(Vector3 world) const {
    return PixelAtScreen(ScreenPoint(world));
}

std::uint32_t WorldView::PixelAtScreen(Vector2 screen) const {
    const int x = static_cast<int>(screen.x);
    // Screen y counts up from the bottom while picture rows count down from the top. With a height
    // of 600, y = 0 reads row 599 and y = 599 reads row 0. The point must lie inside the picture,
    // as no range is checked here.
    const int row = picture.Height() - 1 - static_cast<int>(screen.y);
    return picture.Rgba32At(x, row);
}

bool Near(std::uint32_t pixel, std::uint32_t rgba, int tolerance) {
    // The shifts 24, 16 and 8 compare red, green and blue; alpha is left out. With a tolerance of
    // 3, red 0x10 matches 0x13 but not 0x14.
    for (int shift = 24; shift >= 8; shift -= 8) {
        const int a = static_cast<int>((pixel >> shift) & 0xFF);
        const int b = static_cast<int>((rgba >> shift) & 0xFF);
        if (std::abs(a - b) > tolerance) return false;
    }
    return true;
}

Platform::Engine::GameObject& LoadScreen(Platform::Engine::Engine& engine, const std::string& name,
                                         const std::function<void(Platform::Engine::GameObject& root)>& build,
                                         const std::function<void()>& step) {
    auto& scenes = Platform::Engine::SceneSystem::Of(engine);
    Platform::Engine::GameObject* made = nullptr;
    scenes.RegisterScene(name, [&made, build](Platform::Engine::SceneBuilder& builder) {
        Platform::Engine::GameObject& root = builder.CreateRoot(builder.SceneName());
        root.AddComponent<SceneManagement::SceneRoot>();
        root.AddComponent<Platform::Engine::RectTransform>();
        root.AddComponent<Platform::Engine::Canvas>();
        build(root);
        // Set last, so the waiting loop below ends only after the root has its components and
        // build has filled it.
        made = &root;
    });
    (void)scenes.LoadSceneAsync(name, Platform::Engine::LoadSceneMode::Additive);
    // Steps at most three frames, and none if the scene is already built. A scene still missing
    // after that raises an exception, so a caller never gets a null root.
    for (int frame = 0; frame < 3 && made == nullptr; ++frame) step();
    if (made == nullptr) throw Platform::Runtime::InvalidOperationException("The screen " + name + " did not load");
    return *made;
}

UI::TextView& MakeTextView(Platform::Engine::GameObject& parent, const std::string& name, const std::string& format,
                           int argumentCount) {
    Platform::Engine::GameObject& object = parent.CreateChild(name);
    auto& label = object.AddComponent<Platform::Engine::Label>();
    auto& view = object.AddComponent<UI::TextView>();
    view.text = label;
    view.format = format;
    view.formatArgumentCount = argumentCount;
    return view;
}

std::string PlainText(const UI::TextViewBase& view) {
    std::string text = view.GetText();
    // Erasing closes the gap, so the search resumes at the same index. "<mspace=1>12</mspace>"
    // becomes "12</mspace>" here and "12" after the second loop. An opening tag without its '>'
    // ends this loop and stays in the text.
    for (std::size_t at = text.find("<mspace="); at != std::string::npos; at = text.find("<mspace=", at)) {
        const std::size_t close = text.find('>', at);
        if (close == std::string::npos) break;
        text.erase(at, close - at + 1);
    }
    for (std::size_t at = text.find("</mspace>"); at != std::string::npos; at = text.find("</mspace>", at))
        text.erase(at, 9);
    return text;
}

}  // namespace Halvex::Cragwight::Testing

/*
 * Drives a started game from a test: it steps frames, turns world and layout positions into screen
 * points, queues touches there and reads back objects, texts, logged errors and pixels. Touches
 * are queued on the engine's input, so the touch helpers also step the frames that follow them.
 * Drawing is separate from stepping: Draw fills one shared picture and PixelAt reads it, so a
 * pixel is only as fresh as the last Draw.
 */
#include "tests/game_presentation/play/PlayHarness.h"

#include <cstdlib>
#include <stdexcept>

#include "game/day_time/DayTimeController.h"
#include "inventory/collection/IInventoryItemCollection.h"
#include "platform/engine/LogEntry.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Input.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UIRuntime.h"

namespace Halvex::Cragwight::Testing {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

namespace {

// Searches depth first, starting with the object itself and ignoring whether objects are active. A
// match deep under the first child therefore wins over the second child itself.
GameObject* FindBelow(GameObject& object, std::string_view name) {
    if (object.Name() == name) return &object;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (GameObject* found = FindBelow(object.Child(i), name)) return found;
    }
    return nullptr;
}

}  // namespace

// The folder is declared before the harness in the class, so its path exists here. The renderer
// and the UI runtime join the engine before Start runs the game.
PlayHarness::PlayHarness() : harness(std::make_unique<Bootstrapping::Testing::StartUpHarness>(folder.Path())) {
    renderer.AttachTo(harness->engine);
    Platform::Engine::UIRuntime::Install(harness->engine);
}

PlayHarness::~PlayHarness() {
    // Members are destroyed in reverse order, which would end the renderer before the harness
    // whose engine it is attached to. The reset ends the harness first, while the renderer and the
    // folder still exist.
    harness.reset();
}

void PlayHarness::Start() {
    if (!harness->StartAndAcceptTerms()) throw std::runtime_error("the start-up did not complete");
    // The start-up's last frames: the loading screen gone, every scene up.
    Step(2);
}

void PlayHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) harness->Step();
}

void PlayHarness::StepSeconds(float seconds) {
    // Adding a half rounds to the nearest frame, so a quotient of 89.99 gives 90 frames and not
    // 89.
    const int frames = static_cast<int>(seconds / Bootstrapping::Testing::StartUpHarness::FrameTime + 0.5f);
    Step(frames);
}

// Steps before it checks, so a condition that already holds still costs one frame. A time shorter
// than one frame returns false without checking at all.
bool PlayHarness::StepUntil(const std::function<bool()>& condition, float seconds) {
    const int frames = static_cast<int>(seconds / Bootstrapping::Testing::StartUpHarness::FrameTime);
    for (int i = 0; i < frames; ++i) {
        Step();
        if (condition()) return true;
    }
    return false;
}

Vector2 PlayHarness::ScreenOfWorld(Vector3 world) {
    Platform::Engine::Camera* camera = Platform::Engine::Camera::Main(Engine());
    if (camera == nullptr) throw std::runtime_error("no camera");
    return camera->WorldToScreenPoint(world).XY();
}

Vector2 PlayHarness::ScreenOfRect(const GameObject& object, Vector2 at) {
    // Layout is brought up to date first, so the corners reflect changes made since the last
    // frame.
    Platform::Engine::Canvas::ForceUpdateCanvases(Engine());
    auto* rect = object.GetComponent<Platform::Engine::RectTransform>();
    auto* canvas = object.GetComponentInParent<Platform::Engine::Canvas>(Platform::Engine::IncludeInactive::Yes);
    if (rect == nullptr || canvas == nullptr) throw std::runtime_error("not on a canvas: " + object.Name());
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are opposite ones, and each axis is interpolated on its own: with x from 100
    // to 300, a fraction of 0.25 gives 150.
    const Vector2 point{corners[0].x + (corners[2].x - corners[0].x) * at.x,
                        corners[0].y + (corners[2].y - corners[0].y) * at.y};
    return canvas->RootCanvas()->WorldToScreenMatrix().Apply(point);
}

void PlayHarness::Tap(Vector2 screen) {
    auto& input = Platform::Engine::Input::Of(Engine());
    input.QueuePointerDown(screen);
    input.QueuePointerUp(screen);
    Step(2);
}

void PlayHarness::TapObject(std::string_view scene, std::string_view name) {
    GameObject* object = Find(scene, name);
    // A hidden object throws, since a tap at its place would reach something else or nothing. Only
    // the first match is looked at.
    if (object == nullptr || !object->ActiveInHierarchy())
        throw std::runtime_error("nothing to tap: " + std::string(scene) + "/" + std::string(name));
    Tap(ScreenOfRect(*object));
}

// The parent tells apart objects that share a name, such as the "Build" child of each slot.
void PlayHarness::TapObject(std::string_view scene, std::string_view parent, std::string_view name) {
    GameObject* object = Find(scene, parent, name);
    if (object == nullptr || !object->ActiveInHierarchy())
        throw std::runtime_error("nothing to tap: " + std::string(scene) + "/" + std::string(parent) + "/" +
                                 std::string(name));
    Tap(ScreenOfRect(*object));
}

void PlayHarness::TapListEntry(std::string_view popUp, int index) {
    GameObject* list = Find(popUp, "List");
    if (list == nullptr) throw std::runtime_error("no list in " + std::string(popUp));
    int seen = 0;
    for (std::size_t i = 0; i < list->ChildCount(); ++i) {
        GameObject& entry = list->Child(i);
        // Inactive children do not count towards the index: with a hidden child followed by A and
        // B, index 1 is B.
        if (!entry.ActiveInHierarchy()) continue;
        if (seen++ == index) {
            GameObject* frame = FindBelow(entry, "Frame");
            if (frame == nullptr) throw std::runtime_error("an entry without a frame");
            Tap(ScreenOfRect(*frame));
            return;
        }
    }
    throw std::runtime_error("no entry " + std::to_string(index) + " in " + std::string(popUp));
}

void PlayHarness::Drag(Vector2 from, float dy, int frames) {
    auto& input = Platform::Engine::Input::Of(Engine());
    input.QueuePointerDown(from);
    // The press gets a frame of its own before the first move.
    Step();
    Vector2 at = from;
    for (int i = 0; i < frames; ++i) {
        // The distance is split evenly: -3000 over 20 frames moves the pointer by -150 each frame.
        // The release then happens at the last point reached.
        at.y += dy / static_cast<float>(frames);
        input.QueuePointerMove(at);
        Step();
    }
    input.QueuePointerUp(at);
    Step();
}

GameObject* PlayHarness::Find(std::string_view scene, std::string_view name) {
    auto& scenes = Platform::Engine::SceneSystem::Of(Engine());
    const Platform::Engine::Scene found = scenes.GetSceneByName(scene);
    // A scene that is not loaded gives null and not an exception, so callers must check before
    // they use the result.
    if (!found.IsValid() || !found.IsLoaded()) return nullptr;
    for (GameObject* root : found.GetRootGameObjects()) {
        if (GameObject* object = FindBelow(*root, name)) return object;
    }
    return nullptr;
}

GameObject* PlayHarness::Find(std::string_view scene, std::string_view parent, std::string_view name) {
    GameObject* above = Find(scene, parent);
    // The search starts at the parent itself and covers only the first parent of that name.
    return above == nullptr ? nullptr : FindBelow(*above, name);
}

GameObject* PlayHarness::Find(GameObject& object, std::string_view name) {
    return FindBelow(object, name);
}

bool PlayHarness::IsLoaded(std::string_view scene) {
    const Platform::Engine::Scene found = Platform::Engine::SceneSystem::Of(Engine()).GetSceneByName(scene);
    return found.IsValid() && found.IsLoaded();
}

std::string PlayHarness::TextOf(std::string_view scene, std::string_view name) {
    GameObject* object = Find(scene, name);
    if (object == nullptr) throw std::runtime_error("no object " + std::string(name));
    // A missing object throws, but an object without a label reads as an empty text.
    auto* label = object->GetComponentInChildren<Platform::Engine::Label>(Platform::Engine::IncludeInactive::Yes);
    return label == nullptr ? std::string() : label->Text();
}

void PlayHarness::Give(const char* currency, int amount) {
    Get<Halvex::Inventory::IInventoryItemCollection>()->Add<std::int32_t>(currency, amount, std::nullopt);
}

void PlayHarness::StartNight() {
    // The debug call is made on the concrete controller, so any other implementation of the
    // interface ends in the exception below.
    auto dayTime = std::dynamic_pointer_cast<DayTime::DayTimeController>(Get<DayTime::IDayTimeController>());
    if (!dayTime) throw std::runtime_error("the day is not the game's day-time controller");
    dayTime->DebugStartNight();
}

const Platform::Engine::Render::RgbaImage& PlayHarness::Draw() {
    // The same picture is drawn over each time, so a reference returned earlier shows the new
    // content. Copy the pixels that are to be compared later.
    renderer.Render(Engine(), picture);
    return picture;
}

bool PlayHarness::StepUntilPixel(Vector2 screen, std::uint32_t rgba, int tolerance, float seconds) {
    // A tenth of a second of the fake clock between pictures.
    constexpr int FramesPerPicture = 6;
    const int pictures =
        static_cast<int>(seconds / (FramesPerPicture * Bootstrapping::Testing::StartUpHarness::FrameTime));
    for (int i = 0; i < pictures; ++i) {
        // Only every sixth frame is drawn, so a colour that shows for less than that can be
        // missed. On success the matching picture stays in place for PixelAt.
        Step(FramesPerPicture);
        Draw();
        if (Near(PixelAt(screen), rgba, tolerance)) return true;
    }
    return false;
}

std::uint32_t PlayHarness::PixelAt(Vector2 screen) const {
    const int x = static_cast<int>(screen.x);
    // Screen y counts up from the bottom and picture rows count down from the top: at a height of
    // 960, y 0 is row 959. The point must lie inside the picture.
    const int row = picture.Height() - 1 - static_cast<int>(screen.y);
    return picture.Rgba32At(x, row);
}

std::vector<std::string> PlayHarness::Errors() const {
    std::vector<std::string> errors;
    for (const auto& entry : harness->log->Entries()) {
        // Warnings are left out. The log is read from its beginning, so errors from the start-up
        // count too.
        if (entry.Level == Platform::Engine::LogLevel::Error || entry.Level == Platform::Engine::LogLevel::Exception)
            errors.push_back(entry.Message);
    }
    return errors;
}

std::uint32_t Rgba32(Platform::Engine::Color color) {
    using Platform::Engine::Color;
    // Each byte is widened to unsigned before the shift, since a promoted int shifted by 24 could
    // reach the sign bit. Opaque red becomes 0xFF0000FF.
    return std::uint32_t{Color::ToByte(color.r)} << 24 | std::uint32_t{Color::ToByte(color.g)} << 16 |
           std::uint32_t{Color::ToByte(color.b)} << 8 | Color::ToByte(color.a);
}

bool Near(std::uint32_t pixel, std::uint32_t rgba, int tolerance) {
    // The shifts 24, 16 and 8 compare red, green and blue; alpha is not compared. The casts to int
    // keep the difference from wrapping: 0x10 against 0x18 differs by 8 and passes at a tolerance
    // of 8, 0x19 does not.
    for (int shift = 24; shift >= 8; shift -= 8) {
        if (std::abs(static_cast<int>((pixel >> shift) & 0xFF) - static_cast<int>((rgba >> shift) & 0xFF)) > tolerance)
            return false;
    }
    return true;
}

}  // namespace Halvex::Cragwight::Testing

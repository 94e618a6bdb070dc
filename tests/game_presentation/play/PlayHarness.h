#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/render/RgbaImage.h"
#include "platform/engine/render/SoftwareRenderer.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Vector2.h"
#include "platform/engine/ui/Vector3.h"
#include "tests/game_presentation/startup/StartUpHarness.h"

namespace Halvex::Cragwight::Testing {

// The whole game from start-up with the shipped content, headless on a
// 540 x 960 screen: the program's scenes and presenters, touches through the
// event system, the program's renderer for pictures. Frames are stepped by
// the test; nothing waits on a clock.
class PlayHarness {
public:
    PlayHarness();
    ~PlayHarness();

    // Starts, accepts the terms and steps until the start-up is complete.
    void Start();

    Platform::Engine::Engine& Engine() { return harness->engine; }
    Bootstrapping::GameStartUp& StartUp() { return *harness->startUp; }
    Halvex::Bootstrapping::BootstrappingContainer& Container() { return *harness->startUp->Runner()->Container(); }
    template <class V>
    auto Get(std::string_view key = {}) {
        return Container().Get<V>(key);
    }

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    // Steps until the condition holds; false after `seconds`.
    bool StepUntil(const std::function<bool()>& condition, float seconds);

    // The screen point of a world point, through the game's camera.
    Platform::Engine::Vector2 ScreenOfWorld(Platform::Engine::Vector3 world);
    // A point on screen of an object's layout rect (screen or world canvas),
    // given as a fraction of the rect from its bottom left corner: the
    // centre by default.
    Platform::Engine::Vector2 ScreenOfRect(const Platform::Engine::GameObject& object,
                                           Platform::Engine::Vector2 at = {0.5f, 0.5f});
    // A press and a release at a screen point, then two frames.
    void Tap(Platform::Engine::Vector2 screen);
    void TapWorld(Platform::Engine::Vector3 world) { Tap(ScreenOfWorld(world)); }
    // Taps the centre of the first active object of that name in the scene.
    void TapObject(std::string_view scene, std::string_view name);
    // Taps the first active object `name` below the first object `parent`.
    void TapObject(std::string_view scene, std::string_view parent, std::string_view name);
    // Taps entry `index` of a build pop-up's list.
    void TapListEntry(std::string_view popUp, int index);
    // Drags the camera by `dy` pixels over `frames` frames from `from`.
    void Drag(Platform::Engine::Vector2 from, float dy, int frames);

    // The first object of that name in a loaded scene (active or not), or null.
    Platform::Engine::GameObject* Find(std::string_view scene, std::string_view name);
    // The first object `name` below the first object `parent` of the scene.
    Platform::Engine::GameObject* Find(std::string_view scene, std::string_view parent, std::string_view name);
    // The first object of that name at or below `object`, or null.
    static Platform::Engine::GameObject* Find(Platform::Engine::GameObject& object, std::string_view name);
    // The components of that type on active objects of every scene.
    template <class T>
    std::vector<T*> ActiveComponents() {
        std::vector<T*> found;
        for (Platform::Engine::GameObject* root : Engine().RootObjects()) {
            for (T* component : root->GetComponentsInChildren<T>()) found.push_back(component);
        }
        return found;
    }
    bool IsLoaded(std::string_view scene);
    // The text of a label below the named object of the scene.
    std::string TextOf(std::string_view scene, std::string_view name);

    // Gives the player `amount` of a currency counted in whole numbers.
    void Give(const char* currency, int amount);
    // Starts the night at once, as the debug menu does.
    void StartNight();

    const Platform::Engine::Render::RgbaImage& Draw();
    // Steps and draws, a few frames at a time, until the pixel at `screen`
    // is about the colour (see Near); false after `seconds`.
    bool StepUntilPixel(Platform::Engine::Vector2 screen, std::uint32_t rgba, int tolerance, float seconds);
    std::uint32_t PixelAt(Platform::Engine::Vector2 screen) const;
    // Errors and unhandled exceptions logged so far.
    std::vector<std::string> Errors() const;

private:
    Bootstrapping::Testing::TemporaryFolder folder;
    std::unique_ptr<Bootstrapping::Testing::StartUpHarness> harness;
    Platform::Engine::Render::SoftwareRenderer renderer{{}, 1};
    Platform::Engine::Render::RgbaImage picture;
};

// A colour as 0xRRGGBBAA.
std::uint32_t Rgba32(Platform::Engine::Color color);
// Whether a pixel is about the colour (each channel within `tolerance`).
bool Near(std::uint32_t pixel, std::uint32_t rgba, int tolerance = 8);

}  // namespace Halvex::Cragwight::Testing

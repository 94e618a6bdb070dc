#pragma once

#include <string>

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Input.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/UIRuntime.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Platform::Engine::Testing {

// A 200 x 400 screen with an event system and one overlay canvas whose
// units are pixels; input is queued and applied by stepping a frame.
struct UiScene : EngineFixture {
    static constexpr float Frame = 1.0f / 60.0f;

    UiScene() {
        Screen::Of(engine).SetSize(200, 400);
        UIRuntime::Install(engine);
        engine.CreateGameObject("EventSystem").AddComponent<EventSystem>();
        canvasObject = &engine.CreateGameObject("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvas = &canvasObject->AddComponent<Canvas>();
    }

    // A child rect placed by its lower-left corner in its parent's rect.
    static RectTransform& AddRect(GameObject& parent, std::string name, float x, float y, float width, float height) {
        GameObject& object = parent.CreateChild(std::move(name));
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({x, y});
        rect.SetSizeDelta({width, height});
        return rect;
    }
    RectTransform& AddRect(std::string name, float x, float y, float width, float height) {
        return AddRect(*canvasObject, std::move(name), x, y, width, height);
    }

    Input& GetInput() { return Input::Of(engine); }
    void Step() { engine.Step(Frame); }
    void Click(Vector2 at) {
        GetInput().QueuePointerDown(at);
        GetInput().QueuePointerUp(at);
        Step();
    }
    // Press, move in `steps` frames to `to`, release.
    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        GetInput().QueuePointerDown(from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            GetInput().QueuePointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            Step();
        }
        GetInput().QueuePointerUp(to);
        Step();
    }

    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace Platform::Engine::Testing

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/ui/KeyCode.h"
#include "platform/engine/ui/Vector2.h"

namespace Platform::Engine {

class Engine;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// One thing the player did, as the back end reports it. Positions are screen
// pixels from the bottom-left corner.
struct InputEvent {
    enum class Kind : std::uint8_t { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    Kind kind = Kind::PointerMove;
    Vector2 position;
    KeyCode key = KeyCode::None;
};

// The player's input as the game polls it: keys, the left mouse button and
// the one touch it stands for. Back ends (and tests) queue events between
// frames; at the start of each frame the engine's input hook applies them
// in order (see UIRuntime), so "went down this frame" is true for exactly
// the frame that applied the press, and a press and release inside one frame
// are both seen.
class Input {
public:
    static Input& Of(Engine& engine);

    // --- Queued by the back end ---
    void QueuePointerDown(Vector2 position) { Queue({InputEvent::Kind::PointerDown, position}); }
    void QueuePointerMove(Vector2 position) { Queue({InputEvent::Kind::PointerMove, position}); }
    void QueuePointerUp(Vector2 position) { Queue({InputEvent::Kind::PointerUp, position}); }
    void QueueKeyDown(KeyCode key) { Queue({InputEvent::Kind::KeyDown, {}, key}); }
    void QueueKeyUp(KeyCode key) { Queue({InputEvent::Kind::KeyUp, {}, key}); }
    // Successive moves collapse into the last one: only where the pointer
    // ends up matters between a press and a release.
    void Queue(const InputEvent& event) {
        if (event.kind == InputEvent::Kind::PointerMove && !pending.empty() &&
            pending.back().kind == InputEvent::Kind::PointerMove) {
            pending.back() = event;
        } else {
            pending.push_back(event);
        }
    }

    // --- Polled by the game ---
    bool GetKey(KeyCode key) const { return Flags(key) & Held; }
    bool GetKeyDown(KeyCode key) const { return Flags(key) & WentDown; }
    bool GetKeyUp(KeyCode key) const { return Flags(key) & WentUp; }
    // Button 0 is the left button; there are no others.
    bool GetMouseButton(int button) const { return button == 0 && pointerHeld; }
    bool GetMouseButtonDown(int button) const { return button == 0 && pointerWentDown; }
    bool GetMouseButtonUp(int button) const { return button == 0 && pointerWentUp; }
    Vector2 MousePosition() const { return pointerPosition; }
    // One touch while the button is held and in the frame it is released.
    int TouchCount() const { return touchActive ? 1 : 0; }
    // Throws IndexOutOfRangeException past TouchCount.
    Touch GetTouch(int index) const;

    // --- Frame processing (UIRuntime) ---
    // Clears the per-frame flags and takes the queued events for this frame.
    const std::vector<InputEvent>& BeginFrame();
    // Records one event in the polled state.
    void Apply(const InputEvent& event);

private:
    enum : std::uint8_t { Held = 1, WentDown = 2, WentUp = 4 };
    std::uint8_t Flags(KeyCode key) const {
        auto index = static_cast<std::size_t>(key);
        return index < keys.size() ? keys[index] : 0;
    }

    std::vector<InputEvent> pending;
    std::vector<InputEvent> frame;
    std::array<std::uint8_t, static_cast<std::size_t>(KeyCode::Count)> keys{};
    Vector2 pointerPosition;
    Vector2 frameStartPosition;
    bool pointerHeld = false;
    bool pointerWentDown = false;
    bool pointerWentUp = false;
    bool touchActive = false;
    bool touchMoved = false;
};

}  // namespace Platform::Engine

/*
 * Turns queued input events into state the game can poll for one frame. BeginFrame must run first:
 * it clears the previous frame's edge flags and hands over the queued events, which are then
 * passed to Apply one by one. Held states carry over between frames, while presses, releases and
 * movement last until the next BeginFrame.
 */
#include "platform/engine/ui/Input.h"

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Engine {

Input& Input::Of(Engine& engine) {
    return engine.FindOrAttach<Input>();
}

Touch Input::GetTouch(int index) const {
    if (index != 0 || !touchActive) throw Runtime::IndexOutOfRangeException("There is no touch of that index");
    Touch touch;
    touch.position = pointerPosition;
    touch.deltaPosition = pointerPosition - frameStartPosition;
    // The press is tested first, so a press and release within one frame report Began.
    if (pointerWentDown) {
        touch.phase = TouchPhase::Began;
    } else if (!pointerHeld) {
        touch.phase = TouchPhase::Ended;
    } else {
        touch.phase = touchMoved ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    return touch;
}

const std::vector<InputEvent>& Input::BeginFrame() {
    for (auto& flags : keys) flags &= Held;
    pointerWentDown = false;
    pointerWentUp = false;
    touchMoved = false;
    // A touch released last frame ends here; PointerUp leaves touchActive set so that its Ended
    // phase can be polled.
    touchActive = pointerHeld;
    frameStartPosition = pointerPosition;
    // Swapping reuses both buffers and leaves new events to collect in pending while this frame's
    // are read. The returned reference holds this frame's events only until the next call.
    frame.swap(pending);
    pending.clear();
    return frame;
}

void Input::Apply(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::PointerDown:
            // A new press restarts the delta, so the jump to where it landed doesn't count as
            // touch movement.
            if (!pointerHeld) frameStartPosition = event.position;
            pointerPosition = event.position;
            pointerHeld = true;
            pointerWentDown = true;
            touchActive = true;
            break;
        case InputEvent::Kind::PointerMove:
            if (event.position != pointerPosition) touchMoved = pointerHeld || touchMoved;
            pointerPosition = event.position;
            break;
        case InputEvent::Kind::PointerUp:
            pointerPosition = event.position;
            if (pointerHeld) pointerWentUp = true;
            pointerHeld = false;
            break;
        case InputEvent::Kind::KeyDown: {
            auto index = static_cast<std::size_t>(event.key);
            if (index >= keys.size()) break;
            // A repeated key-down for a held key is not a new press.
            if (!(keys[index] & Held)) keys[index] |= WentDown;
            keys[index] |= Held;
            break;
        }
        case InputEvent::Kind::KeyUp: {
            auto index = static_cast<std::size_t>(event.key);
            if (index >= keys.size()) break;
            // Only Held is removed, so a key pressed and released in one frame goes from 3 to 6
            // and reports both edges.
            if (keys[index] & Held) keys[index] = static_cast<std::uint8_t>((keys[index] & ~Held) | WentUp);
            break;
        }
    }
}

}  // namespace Platform::Engine

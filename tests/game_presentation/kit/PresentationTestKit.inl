#pragma once

#include "platform/engine/ui/Input.h"

namespace Halvex::Cragwight::Testing {

template <class Step>
void WorldView::Drag(Platform::Engine::Vector2 from, float dy, int moves, Step step) {
    auto& input = Platform::Engine::Input::Of(engine);
    input.QueuePointerDown(from);
    step();
    Platform::Engine::Vector2 at = from;
    for (int i = 0; i < moves; ++i) {
        at.y += dy;
        input.QueuePointerMove(at);
        step();
    }
    input.QueuePointerUp(at);
    step();
}

}  // namespace Halvex::Cragwight::Testing

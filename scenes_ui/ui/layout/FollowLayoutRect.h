#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Vector2.h"

namespace Halvex::UI {

// Keeps its object against one side of another rect, after all updates of
// the frame: Direction (1, 0) puts it flush to the target's right, (0, -1)
// below it, when both pivots are centred.
class FollowLayoutRect : public Platform::Engine::Component {
public:
    Platform::Engine::Handle<Platform::Engine::RectTransform> Target;
    // Normalised in place when followed; shorter than 0.00001 becomes zero.
    Platform::Engine::Vector2 Direction;

protected:
    void LateUpdate() override;
};

}  // namespace Halvex::UI

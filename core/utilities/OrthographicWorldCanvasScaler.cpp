/*
 * Derives a uniform x and y scale from the orthographic size and applies it to the object's
 * transform.
 */
#include "core/utilities/OrthographicWorldCanvasScaler.h"

#include "platform/engine/ui/Transform.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::UI {

void OrthographicWorldCanvasScaler::Resize() {
    auto* transform = GetComponent<Platform::Engine::Transform>();
    if (transform == nullptr) {
        throw Platform::Runtime::NullReferenceException("The world canvas '" + Name() + "' has no transform to scale");
    }
    // A size of 11.04 gives 22.08 / 2208 = 0.01.
    const float scale = orthographicSize * 2 / referenceHeight;
    transform->SetLocalScale({scale, scale, 1});
}

}  // namespace Halvex::Cragwight::UI

#pragma once

#include "platform/engine/Component.h"

namespace Halvex::Cragwight::UI {

// Scales a world-space canvas designed 2208 units high so that it spans the
// height of an orthographic view of `orthographicSize` (twice the size).
class OrthographicWorldCanvasScaler : public Platform::Engine::Component {
public:
    static constexpr float referenceHeight = 2208;

    // --- Editor-set field ---
    float orthographicSize = 0;

    // Editor validation: applies the scale again.
    void OnValidate() { Resize(); }

protected:
    void Start() override { Resize(); }

private:
    // Local scale (s, s, 1) with s = orthographicSize x 2 / 2208, on the
    // object's transform.
    void Resize();
};

}  // namespace Halvex::Cragwight::UI

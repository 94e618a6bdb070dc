#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/ui/Color.h"

namespace Platform::Engine {

// A two-colour linear gradient over the graphic on its object: color1 at the
// start (the top, or the left), color2 at the end. Code that changes the
// colours calls Refresh, which counts a new version for whoever draws it.
// The software renderer does not draw gradients yet: the graphic shows its
// own colour.
class UIGradient : public Component {
public:
    enum class Direction : bool { Vertical, Horizontal };

    Color color1 = Color::White();
    Color color2 = Color::White();
    Direction direction = Direction::Vertical;

    void Refresh() { ++version; }
    // Refreshes since the gradient was made.
    std::uint32_t Version() const { return version; }

private:
    std::uint32_t version = 0;
};

}  // namespace Platform::Engine

#pragma once

namespace Platform::Engine {

class Engine;
class RectTransform;

// The layout pass. For each root canvas: its root rect for the screen, then
// the layout groups and fitters below it (enabled, active in the
// hierarchy): the sizes the groups need, children before parents, then the
// horizontal placing, parents before children (fitters before the groups of
// their object), and the same for the vertical axis. Runs before the
// event system raycasts and before each drawing, so what is hit is what is
// drawn.
class LayoutRebuilder {
public:
    static void UpdateAll(Engine& engine);
    // Lays out one subtree now.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace Platform::Engine

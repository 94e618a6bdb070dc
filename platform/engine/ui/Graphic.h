#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Material.h"
#include "platform/engine/ui/Vector2.h"

namespace Platform::Engine {

class Canvas;
class RectTransform;

// Something drawn in a canvas, filling its object's layout rect. Drawn when
// the component is enabled and the object active in the hierarchy, in the
// object-tree order of its canvas (later is on top). The colour that reaches
// the screen is color x tint x the material's "_Color" x every canvas group's
// alpha; `tint` is what selectables change for their states, so the
// colour a caller sets is never overwritten.
class Graphic : public Component {
public:
    Color color = Color::White();
    // Whether the pointer can hit it.
    bool raycastTarget = true;
    // Optional; see GetMaterialForRendering.
    MaterialPtr material;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }

    RectTransform* GetRectTransform() const;
    // The nearest canvas above, or null.
    Canvas* GetCanvas() const;

    // The material the renderer draws with, asked for at each drawing: the
    // assigned material by default (null: none). Overrides may return a
    // changed copy.
    virtual MaterialPtr GetMaterialForRendering() const { return material; }

    // Whether a point (in the graphic's local coordinates, inside its rect)
    // hits it; the whole rectangle by default.
    virtual bool IsRaycastLocationValid(Vector2 /*localPoint*/) const { return true; }

private:
    Color tint = Color::White();
};

}  // namespace Platform::Engine

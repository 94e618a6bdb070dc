#pragma once

#include <array>

#include "platform/engine/ui/Rect.h"
#include "platform/engine/ui/Transform.h"

// Coordinates:
// Coordinates. Screen points are pixels from the bottom-left corner, y
// upward, in a picture of `Screen::Of(engine)` size (the window's letterboxed
// 9:16 view on the desktop, 540 x 960 headless by default). The engine draws in
// a plane: `Transform` composes `Affine2D` maps (position, rotation about z,
// scale) and carries z apart for depth; an object without a transform passes
// its parent's through. `RectTransform` lays a rect out in its parent rect
// (anchors, pivot, anchored position, size delta, offsets); a rect with no rect
// above it is laid out in a parent of size 0. Cameras are orthographic, look
// along +z and map world to screen by their position and orthographic size.

namespace Platform::Engine {

enum class RectAxis { Horizontal = 0, Vertical = 1 };

// A transform with a rectangle, laid out inside the rectangle of its parent
// layout rect. The anchors are fractions of the parent's rectangle; the
// pivot is the fraction of this rectangle that sits at the anchor reference
// point (the anchors blended by the pivot) moved by the anchored position;
// the size is the parent's size times the anchor span plus the size delta.
// Local coordinates have their origin at the pivot, y upward.
//
// A layout rect with no layout rect above it (a canvas root) is laid out in
// a parent rectangle of size 0 at the origin: its size is its size delta.
class RectTransform : public Transform {
public:
    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value) { anchorMin = value; }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value) { anchorMax = value; }
    Vector2 Pivot() const { return pivot; }
    // Moves the rectangle around a fixed pivot point (the anchored position
    // stays).
    void SetPivot(Vector2 value) { pivot = value; }
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 value) { anchoredPosition = value; }
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value) { sizeDelta = value; }

    // The lower-left and upper-right corners relative to their anchors.
    Vector2 OffsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const { return anchoredPosition + Vector2::Scale(sizeDelta, Vector2{1, 1} - pivot); }
    void SetOffsetMax(Vector2 value);

    // The rectangle in local coordinates (origin at the pivot).
    Rect GetRect() const;
    float Width() const { return GetRect().width; }
    float Height() const { return GetRect().height; }
    // Makes the size along an axis `size`, whatever the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // The parent layout rect, or null (a canvas root).
    RectTransform* ParentRect() const;

    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;

    Affine2D LocalMatrix() const override;

    // The rectangle this one is laid out in, given the parent's rectangle;
    // the layout and drawing passes go top-down with it.
    Rect RectIn(const Rect& parentRect) const;
    Vector2 PivotPositionIn(const Rect& parentRect) const;
    Affine2D LocalMatrixIn(const Rect& parentRect) const;

protected:
    Vector3 LocalPositionCore() const override;
    void SetLocalPositionCore(Vector3 value) override;

private:
    Rect ParentRectangle() const;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100, 100};
};

}  // namespace Platform::Engine

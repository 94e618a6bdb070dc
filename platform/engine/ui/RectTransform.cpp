/*
 * Derives rectangles, positions and matrices from anchors, pivot, sizeDelta and anchoredPosition,
 * measured against the parent's rect. Nothing is cached here: GetRect asks the parent for its
 * rect, which asks its own parent, so a change higher up shows in the next query. The functions
 * ending in "In" take the parent rect as an argument and avoid that climb.
 */
#include "platform/engine/ui/RectTransform.h"

#include "platform/engine/GameObject.h"

namespace Platform::Engine {

// Moves the minimum corner and leaves the maximum corner in place. With pivot 0.5, raising the
// minimum by 10 shrinks the size by 10 and shifts the pivot by 5.
void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 offset = value - OffsetMin();
    sizeDelta -= offset;
    anchoredPosition += Vector2::Scale(offset, Vector2{1, 1} - pivot);
}

// The mirror case: with pivot 0.25, raising the maximum by 8 adds 8 to the size and 2 to the
// position, so the minimum edge stays.
void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - OffsetMax();
    sizeDelta += offset;
    anchoredPosition += Vector2::Scale(offset, pivot);
}

RectTransform* RectTransform::ParentRect() const {
    return dynamic_cast<RectTransform*>(ParentTransform());
}

// Without a parent rect the empty rectangle cancels the anchors, leaving sizeDelta as the size and
// anchoredPosition as the position.
Rect RectTransform::ParentRectangle() const {
    RectTransform* parent = ParentRect();
    return parent != nullptr ? parent->GetRect() : Rect{};
}

// The result is in the rect's own space, with the pivot at the origin. A parent width of 200,
// anchors 0.25 to 0.75 and a sizeDelta of -20 give width 80; with pivot 0.5, x is -40.
Rect RectTransform::RectIn(const Rect& parentRect) const {
    Vector2 size = Vector2::Scale(parentRect.Size(), anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::PivotPositionIn(const Rect& parentRect) const {
    Vector2 reference = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    return parentRect.Min() + Vector2::Scale(parentRect.Size(), reference) + anchoredPosition;
}

Affine2D RectTransform::LocalMatrixIn(const Rect& parentRect) const {
    return Affine2D::TRS(PivotPositionIn(parentRect), localEulerAngles.z, {localScale.x, localScale.y});
}

Rect RectTransform::GetRect() const {
    return RectIn(ParentRectangle());
}

// Solves the size formula of RectIn for sizeDelta: size 150 in a parent 200 wide with anchors 0
// and 1 stores -50. The pivot stays where it is, so the edges move around it.
void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    Rect parent = ParentRectangle();
    if (axis == RectAxis::Horizontal) {
        sizeDelta.x = size - parent.width * (anchorMax.x - anchorMin.x);
    } else {
        sizeDelta.y = size - parent.height * (anchorMax.y - anchorMin.y);
    }
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = GetRect();
    return {Vector3{r.XMin(), r.YMin(), 0}, Vector3{r.XMin(), r.YMax(), 0}, Vector3{r.XMax(), r.YMax(), 0},
            Vector3{r.XMax(), r.YMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    Affine2D world = LocalToWorldMatrix();
    float z = WorldZ();
    for (Vector3& corner : corners) {
        Vector2 p = world.Apply(corner.XY());
        corner = {p.x, p.y, z};
    }
    return corners;
}

Affine2D RectTransform::LocalMatrix() const {
    return LocalMatrixIn(ParentRectangle());
}

Vector3 RectTransform::LocalPositionCore() const {
    Vector2 p = PivotPositionIn(ParentRectangle());
    return {p.x, p.y, localPosition.z};
}

// Stores x and y as a shift of anchoredPosition, since the position is derived from the anchors;
// only z is kept in localPosition.
void RectTransform::SetLocalPositionCore(Vector3 value) {
    Vector2 current = PivotPositionIn(ParentRectangle());
    anchoredPosition += value.XY() - current;
    localPosition.z = value.z;
}

}  // namespace Platform::Engine

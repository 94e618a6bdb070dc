/*
 * Collects the children that take part in layout, totals their sizes and places them in a row or
 * column. For each axis the calculation stores minimum, preferred and flexible totals, and the
 * placing step later shares out the rect's actual size by them. The totals must therefore be up to
 * date with the child list before children are placed. Shared helpers handle alignment and turn
 * distances from the left or top edge into anchored positions.
 */
#include "platform/engine/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/LayoutUtility.h"

namespace Platform::Engine {

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list holds plain pointers and is rebuilt from scratch, so children added, removed or
    // deactivated since are not picked up until the next call.
    rectChildren.clear();
    const GameObject& object = GetGameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = object.Child(i);
        if (!child.ActiveInHierarchy()) continue;
        auto* rect = child.GetComponent<RectTransform>();
        if (rect == nullptr || LayoutUtility::IgnoresLayout(*rect)) continue;
        rectChildren.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin[axis] = min;
    totalPreferred[axis] = preferred;
    totalFlexible[axis] = flexible;
}

// The alignment value counts through a three-by-three grid row by row: 5 gives 2 * 0.5 = 1
// horizontally and 1 * 0.5 = 0.5 vertically.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int anchor = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    RectTransform* rect = GetRectTransform();
    float available = rect == nullptr ? 0 : (axis == 0 ? rect->Width() : rect->Height());
    float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    // In a width of 400 with 10 padding on each side, content of 300 leaves 80; centred, it starts
    // at 10 + 40 = 50. When the content is too big the surplus is negative and the overflow is
    // split by the same alignment.
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    // Only the anchors of the given axis are pinned, to the left or top edge; the other axis keeps
    // its own.
    Vector2 anchor = axis == 0 ? Vector2{0, child.AnchorMin().y} : Vector2{child.AnchorMin().x, 1};
    Vector2 anchorMax = axis == 0 ? Vector2{0, child.AnchorMax().y} : Vector2{child.AnchorMax().x, 1};
    child.SetAnchorMin(anchor);
    child.SetAnchorMax(anchorMax);
    Vector2 anchored = child.AnchoredPosition();
    if (axis == 0) {
        // The anchored position locates the pivot, not the edge: a child 100 wide with pivot 0.5
        // at position 20 gets 70. On the vertical axis positions count downward, hence the
        // negation and the pivot measured from the top.
        anchored.x = position + child.SizeDelta().x * child.Pivot().x;
    } else {
        anchored.y = -position - child.SizeDelta().y * (1 - child.Pivot().y);
    }
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    Vector2 sizeDelta = child.SizeDelta();
    (axis == 0 ? sizeDelta.x : sizeDelta.y) = size;
    Vector2 anchor = axis == 0 ? Vector2{0, child.AnchorMin().y} : Vector2{child.AnchorMin().x, 1};
    Vector2 anchorMax = axis == 0 ? Vector2{0, child.AnchorMax().y} : Vector2{child.AnchorMax().x, 1};
    child.SetAnchorMin(anchor);
    child.SetAnchorMax(anchorMax);
    child.SetSizeDelta(sizeDelta);
    // Placing comes after the new size is set, because it reads the size to offset the pivot.
    SetChildAlongAxis(child, axis, position);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size isn't controlled counts with its present size as both minimum and
    // preferred, so its slot doesn't shrink below that.
    if (!controlSize) {
        min = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their slot grows, but the child keeps its size and is
    // aligned inside it.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, Direction direction) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when the axis runs across the stacking direction, such as the width of a vertical
    // group. Across, the largest child decides; along, sizes add up.
    bool alongOtherAxis = (direction == Direction::Vertical) != (axis == 1);
    for (RectTransform* child : rectChildren) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a gap after each child, and the last one isn't needed. Minimums of 50 and 70
    // with spacing 10 and padding 20 total 20 + 60 + 80 - 10 = 150.
    if (!alongOtherAxis && !rectChildren.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, Direction direction) {
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return;
    float size = axis == 0 ? rect->Width() : rect->Height();
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = (direction == Direction::Vertical) != (axis == 1);
    float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    float innerSize = size - combinedPadding;

    if (alongOtherAxis) {
        for (RectTransform* child : rectChildren) {
            float min = 0, preferred = 0, flexible = 0;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // With an inner size of 280, a child of minimum 50 and preferred 100 gets 100, or 280
            // if it is flexible. Taking the larger of min and the limit keeps the clamp's bounds
            // in order.
            float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }

    float position = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0) {
            // With nothing flexible to absorb the surplus, the children move as one block. Padding
            // is taken off because GetStartOffset adds it again.
            position = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        } else if (GetTotalFlexibleSize(axis) > 0) {
            // A surplus of 60 over a flexible total of 3 gives 20 per unit, so a child with
            // flexible 2 grows by 40.
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0;
    // Equal totals would divide by zero. Otherwise this is how far the size reaches from minimum
    // to preferred: 150 between 100 and 200 gives 0.5, so a child of 20 to 60 gets 40.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                                0.0f, 1.0f);
    }
    for (RectTransform* child : rectChildren) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
            SetChildAlongAxis(*child, axis, position + (childSize - own) * alignment);
        }
        // Advances by the slot, not the child's own size, so an uncontrolled child never shifts
        // the ones after it.
        position += childSize + spacing;
    }
}

}  // namespace Platform::Engine

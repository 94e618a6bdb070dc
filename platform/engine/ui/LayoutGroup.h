#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ui/ILayoutController.h"
#include "platform/engine/ui/ILayoutElement.h"
#include "platform/engine/ui/RectTransform.h"

namespace Platform::Engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The base of the layout groups: it places the active child layout rects of
// its object (those not ignoring layout) inside its own rect, and reports
// the sizes they need as its own layout sizes. Subclasses compute the sizes
// in CalculateLayoutInput* and place the children in SetLayout*, with the
// helpers below; positions are measured from the left and from the top.
// Disabled groups do nothing.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Collects the children; subclasses call it first.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override = 0;

    float MinWidth() const override { return totalMin[0]; }
    float PreferredWidth() const override { return totalPreferred[0]; }
    float FlexibleWidth() const override { return totalFlexible[0]; }
    float MinHeight() const override { return totalMin[1]; }
    float PreferredHeight() const override { return totalPreferred[1]; }
    float FlexibleHeight() const override { return totalFlexible[1]; }

    const std::vector<RectTransform*>& RectChildren() const { return rectChildren; }
    RectTransform* GetRectTransform() const { return GetComponent<RectTransform>(); }

protected:
    float GetTotalMinSize(int axis) const { return totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible[axis]; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);

    // 0, 0.5 or 1: where the child alignment puts a block on the axis.
    float GetAlignmentOnAxis(int axis) const;
    // Padding plus the alignment's share of the space the block leaves free.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Anchors the child to the group's left (axis 0) or top (axis 1) edge at
    // `position` from it, keeping or setting its size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);

    std::vector<RectTransform*> rectChildren;

private:
    float totalMin[2] = {0, 0};
    float totalPreferred[2] = {0, 0};
    float totalFlexible[2] = {0, 0};
};

// Places the children in a row (horizontal) or a column (vertical), each at
// its own size or (childControl*) at a size between its minimum and
// preferred size, plus a share of the free space by flexibility.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;

protected:
    // The direction the group lines its children up in.
    enum class Direction : bool { Horizontal, Vertical };
    void CalcAlongAxis(int axis, Direction direction);
    void SetChildrenAlongAxis(int axis, Direction direction);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, Direction::Horizontal);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, Direction::Horizontal); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, Direction::Horizontal); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, Direction::Horizontal); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, Direction::Vertical);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, Direction::Vertical); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, Direction::Vertical); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, Direction::Vertical); }
};

}  // namespace Platform::Engine

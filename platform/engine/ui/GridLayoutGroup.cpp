/*
 * Sizes and places children in a grid of equal cells. The horizontal calculation has the base
 * class collect the children, and the later steps read that list, so it must run first. The two
 * calculations report how much room the grid wants, while the vertical set step works out the real
 * columns and rows and places children on both axes. Line lengths come from the constraint or,
 * when flexible, from the space in the group's rect.
 */
#include "platform/engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Platform::Engine {

namespace {

// a / b rounded up, for a >= 0; written without a + b - 1, which overflows
// when b is the unbounded line length INT_MAX.
int CeilDiv(int a, int b) {
    // For example, 7 over 3 gives 2 + 1 = 3 lines, and 7 over INT_MAX gives 0 + 1 = 1.
    if (b <= 0) return a;
    return a / b + (a % b != 0 ? 1 : 0);
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren.size());
    int minColumns = 1, preferredColumns = 1;
    int limit = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = limit;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, limit);
    } else {
        // With no fixed count the grid prefers to be roughly square: 10 children give a root of
        // 3.16, so 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    // Each column is counted with a gap after it and the last gap is taken back: 3 columns of 100
    // with spacing 10 need 3 * 110 - 10 = 320, plus padding.
    float h = static_cast<float>(padding.Horizontal());
    SetLayoutInputForAxis(h + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          h + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren.size());
    int limit = std::max(1, constraintCount);
    int minRows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, limit);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = limit;
    } else {
        // The row count depends on the rect's width at this moment, so a width changed later makes
        // this height stale.
        RectTransform* rect = GetRectTransform();
        float width = rect != nullptr ? rect->Width() : 0;
        int columns = std::max(
            1, static_cast<int>(std::floor((width - static_cast<float>(padding.Horizontal()) + spacing.x + 0.001f) /
                                           (cellSize.x + spacing.x))));
        minRows = CeilDiv(count, columns);
    }
    float space =
        static_cast<float>(padding.Vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    for (RectTransform* child : rectChildren) {
        child->SetAnchorMin({0, 1});
        child->SetAnchorMax({0, 1});
        child->SetSizeDelta(cellSize);
    }
}

// In the flexible case columns and rows are each what fits the rect, regardless of the number of
// children; SetLayoutVertical clamps them to what is used.
void GridLayoutGroup::CellCounts(int& columns, int& rows) const {
    int count = static_cast<int>(rectChildren.size());
    int limit = std::max(1, constraintCount);
    columns = 1;
    rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = limit;
        if (count > columns) rows = CeilDiv(count, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = limit;
        if (count > rows) columns = CeilDiv(count, rows);
    } else {
        RectTransform* rect = GetRectTransform();
        float width = rect != nullptr ? rect->Width() : 0, height = rect != nullptr ? rect->Height() : 0;
        // Adding one spacing to the width offsets the gap the last column doesn't need, and 0.001
        // keeps an exact fit from rounding down: (320 + 10) / 110 gives 3. A cell step of zero or
        // less can't be divided by, so the line is unbounded instead.
        columns = cellSize.x + spacing.x <= 0
                      ? INT_MAX
                      : std::max(1, static_cast<int>(std::floor(
                                        (width - static_cast<float>(padding.Horizontal()) + spacing.x + 0.001f) /
                                        (cellSize.x + spacing.x))));
        rows = cellSize.y + spacing.y <= 0
                   ? INT_MAX
                   : std::max(1, static_cast<int>(
                                     std::floor((height - static_cast<float>(padding.Vertical()) + spacing.y + 0.001f) /
                                                (cellSize.y + spacing.y))));
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    int count = static_cast<int>(rectChildren.size());
    // With no children the clamps below would get an upper bound of 0 under their lower bound of
    // 1.
    if (count == 0) return;
    int columns = 1, rows = 1;
    CellCounts(columns, rows);
    // The corner's value packs two choices: the remainder picks right over left, the quotient
    // picks lower over upper. LowerLeft is 2, giving 0 and 1.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int perLine = 1, actualColumns = 1, actualRows = 1;
    if (startAxis == Axis::Horizontal) {
        perLine = columns;
        // A line can't use more cells than there are children: 2 children in 5 columns occupy 2,
        // so alignment works on the occupied block.
        actualColumns = std::clamp(columns, 1, count);
        actualRows = std::clamp(rows, 1, CeilDiv(count, perLine));
    } else {
        perLine = rows;
        actualRows = std::clamp(rows, 1, count);
        actualColumns = std::clamp(columns, 1, CeilDiv(count, perLine));
    }
    Vector2 required{static_cast<float>(actualColumns) * cellSize.x + static_cast<float>(actualColumns - 1) * spacing.x,
                     static_cast<float>(actualRows) * cellSize.y + static_cast<float>(actualRows - 1) * spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // With 3 per line along the horizontal axis, child 4 lands at x = 1, y = 1.
        int x = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        // Starting from the right mirrors the column: in 3 columns, 0 becomes 2.
        if (cornerX == 1) x = actualColumns - 1 - x;
        if (cornerY == 1) y = actualRows - 1 - y;
        RectTransform& child = *rectChildren[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

}  // namespace Platform::Engine

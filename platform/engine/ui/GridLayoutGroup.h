#pragma once

#include "platform/engine/ui/LayoutGroup.h"

namespace Platform::Engine {

// Places the children in a grid of equal cells, filling lines along the
// start axis from the start corner. Subclasses may replace either pass.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // Every child gets top-left anchors and the cell size.
    void SetLayoutHorizontal() override;
    // Every child is put in its cell.
    void SetLayoutVertical() override;

protected:
    // The grid's columns and rows for the children and the group's rect.
    void CellCounts(int& columns, int& rows) const;
};

}  // namespace Platform::Engine

/*
 * Places the children in lines along the start axis and gives the last line a start offset
 * computed from its real number of cells. Line counts and offsets are worked out once; then each
 * child's index becomes a column and row, is mirrored for the start corner and turned into a
 * position. Both axes are set in this one pass.
 */
#include "scenes_ui/ui/layout/CenterAlignedGridLayoutGroup.h"

#include <algorithm>

namespace Halvex::UI {

namespace {

// Rounded up, without overflow for an unbounded line length.
int CeilDiv(int a, int b) {
    return a / b + (a % b != 0 ? 1 : 0);
}

// There is one gap fewer than cells: 3 cells of 100 with spacing 10 take 320.
float BlockSize(int cells, float cell, float spacing) {
    return static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * spacing;
}

}  // namespace

void CenterAlignedGridLayoutGroup::SetLayoutVertical() {
    int count = static_cast<int>(rectChildren.size());
    if (count == 0) return;
    int columns = 1, rows = 1;
    CellCounts(columns, rows);

    bool horizontal = startAxis == Axis::Horizontal;
    // At least 1, because the line length is a divisor below.
    int perLine = std::max(1, horizontal ? columns : rows);
    int lines = CeilDiv(count, perLine);
    int actualColumns = horizontal ? std::min(perLine, count) : std::clamp(lines, 1, columns);
    int actualRows = horizontal ? std::clamp(lines, 1, rows) : std::min(perLine, count);

    float startX = GetStartOffset(0, BlockSize(actualColumns, cellSize.x, spacing.x));
    float startY = GetStartOffset(1, BlockSize(actualRows, cellSize.y, spacing.y));

    // A remainder of 0 means a full last line: 6 children in lines of 3 give 3, while 7 give 1 and
    // start the last line at index 6.
    int lastLineCount = count % perLine == 0 ? perLine : count % perLine;
    int lastLineStart = count - lastLineCount;
    float lastStartX = horizontal ? GetStartOffset(0, BlockSize(lastLineCount, cellSize.x, spacing.x)) : startX;
    float lastStartY = horizontal ? startY : GetStartOffset(1, BlockSize(lastLineCount, cellSize.y, spacing.y));

    bool mirrorX = static_cast<int>(startCorner) % 2 == 1;
    bool mirrorY = static_cast<int>(startCorner) / 2 == 1;
    for (int i = 0; i < count; ++i) {
        bool inLastLine = i >= lastLineStart;
        int linePosition = i % perLine;
        int lineIndex = i / perLine;
        int column = horizontal ? linePosition : lineIndex;
        int row = horizontal ? lineIndex : linePosition;
        // Along the start axis the last line is its own block, so it is
        // mirrored within its own cells; across it, within the whole grid.
        int columnsHere = horizontal && inLastLine ? lastLineCount : actualColumns;
        int rowsHere = !horizontal && inLastLine ? lastLineCount : actualRows;
        // With 7 children in 3 columns, the single last child stays at 1 - 1 - 0 = 0; using the
        // grid's 3 columns would push it two cells past its own start.
        if (mirrorX) column = columnsHere - 1 - column;
        if (mirrorY) row = rowsHere - 1 - row;

        auto& child = *rectChildren[static_cast<std::size_t>(i)];
        float x = (inLastLine ? lastStartX : startX) + (cellSize.x + spacing.x) * static_cast<float>(column);
        float y = (inLastLine ? lastStartY : startY) + (cellSize.y + spacing.y) * static_cast<float>(row);
        SetChildAlongAxis(child, 0, x, cellSize.x);
        SetChildAlongAxis(child, 1, y, cellSize.y);
    }
}

}  // namespace Halvex::UI

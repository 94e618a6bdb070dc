/*
 * Checks where layout groups and fitters put their children and what sizes they give them. Each
 * test builds a small tree of rects, sets the layout properties, and runs a frame with Step so
 * that the layout happens before the results are read. Positions are compared through a helper
 * that measures down from the parent's top-left corner, whereas the rects themselves have y
 * growing upwards. Property changes made after a Step need another one before they show.
 */
#include <gtest/gtest.h>

#include "platform/engine/ui/AspectRatioFitter.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/LayoutUtility.h"
#include "tests/platform/engine/ui/UiScene.h"

namespace Platform::Engine {
namespace {

using Testing::UiScene;

class LayoutTest : public UiScene, public ::testing::Test {
protected:
    // A child with a fixed preferred size.
    RectTransform& AddItem(GameObject& parent, float width, float height, float flexibleWidth = -1) {
        RectTransform& rect = AddRect(parent, "Item", 0, 0, 10, 10);
        auto& element = rect.GetGameObject().AddComponent<LayoutElement>();
        element.preferredWidth = width;
        element.preferredHeight = height;
        element.flexibleWidth = flexibleWidth;
        return rect;
    }
    // The child's top-left corner measured from the parent's top-left.
    static Vector2 TopLeft(const RectTransform& child) {
        // Each rect is given relative to its own pivot, so the child's edges are first shifted by
        // its local position into the parent's space. The y difference is taken from the parent's
        // top edge, which makes it grow downwards. The child must have a parent with a rect, as
        // the pointer is used unchecked.
        RectTransform* parent = child.ParentRect();
        Rect p = parent->GetRect(), c = child.GetRect();
        Vector2 pivot = child.LocalPosition().XY();
        return {pivot.x + c.XMin() - p.XMin(), p.YMax() - (pivot.y + c.YMax())};
    }
};

TEST_F(LayoutTest, AVerticalGroupStacksChildrenWithSpacingAndPadding) {
    RectTransform& column = AddRect("Column", 0, 0, 100, 300);
    auto& group = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.padding = {5, 5, 10, 0};
    group.spacing = 4;
    group.childForceExpandHeight = false;
    group.childForceExpandWidth = false;
    RectTransform& a = AddItem(column.GetGameObject(), 50, 20);
    RectTransform& b = AddItem(column.GetGameObject(), 60, 30);
    RectTransform& ignored = AddItem(column.GetGameObject(), 70, 40);
    ignored.GetComponent<LayoutElement>()->ignoreLayout = true;
    Step();
    EXPECT_EQ(TopLeft(a), (Vector2{5, 10}));
    // The second child starts below the top padding, the first child and one gap: 10 + 20 + 4 =
    // 34. The ignored item takes no slot and adds no gap.
    EXPECT_EQ(TopLeft(b), (Vector2{5, 34}));
    EXPECT_EQ(a.GetRect().Size(), (Vector2{50, 20}));
    EXPECT_EQ(b.GetRect().Size(), (Vector2{60, 30}));
    EXPECT_EQ(group.PreferredHeight(), 10 + 20 + 4 + 30);
    // The widest counted child plus the left and right padding: 60 + 5 + 5. The ignored item would
    // have made it 80.
    EXPECT_EQ(group.PreferredWidth(), 70);
}

TEST_F(LayoutTest, AHorizontalGroupSharesFreeSpaceByFlexibility) {
    RectTransform& row = AddRect("Row", 0, 0, 200, 50);
    auto& group = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group.childForceExpandWidth = false;
    RectTransform& a = AddItem(row.GetGameObject(), 40, 10, 1);
    RectTransform& b = AddItem(row.GetGameObject(), 40, 10, 3);
    Step();
    // The preferred widths use 80 of 200, and the 120 left over is split 1 to 3 by flexible width:
    // 30 and 90.
    EXPECT_EQ(a.Width(), 40 + 30);
    EXPECT_EQ(b.Width(), 40 + 90);
    EXPECT_EQ(TopLeft(b).x, 70);
    EXPECT_EQ(a.Height(), 50);  // force-expanded on the other axis
}

TEST_F(LayoutTest, AGridOfThreeColumnsPlacesSevenChildrenInThreeRows) {
    RectTransform& grid = AddRect("Grid", 0, 0, 120, 200);
    auto& group = grid.GetGameObject().AddComponent<GridLayoutGroup>();
    group.cellSize = {30, 20};
    group.spacing = {5, 2};
    group.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    group.constraintCount = 3;
    group.childAlignment = TextAnchor::UpperCenter;
    std::vector<RectTransform*> cells;
    // The cells start at 1 by 1, so the size checked below can come only from the group's cell
    // size.
    for (int i = 0; i < 7; ++i) cells.push_back(&AddRect(grid.GetGameObject(), "Cell", 0, 0, 1, 1));
    Step();
    // The 100-wide block is centred in 120: it starts at 10.
    EXPECT_EQ(TopLeft(*cells[0]), (Vector2{10, 0}));
    // Columns are 30 + 5 apart, so the third starts at 10 + 70 = 80. Rows are 20 + 2 apart, which
    // gives 22 and 44. The seventh child is alone in its row, yet it starts at the left of the
    // block and is not centred by itself.
    EXPECT_EQ(TopLeft(*cells[2]), (Vector2{80, 0}));
    EXPECT_EQ(TopLeft(*cells[3]), (Vector2{10, 22}));
    EXPECT_EQ(TopLeft(*cells[6]), (Vector2{10, 44}));
    EXPECT_EQ(cells[6]->GetRect().Size(), (Vector2{30, 20}));
    EXPECT_EQ(group.PreferredHeight(), 3 * 20 + 2 * 2);
}

TEST_F(LayoutTest, AContentSizeFitterGrowsWithItsGroup) {
    RectTransform& list = AddRect("List", 0, 0, 100, 10);
    auto& group = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.childForceExpandHeight = false;
    list.GetGameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Three items of 25 with no spacing ask for 75, and the fitter takes the list from 10 to that
    // height.
    for (int i = 0; i < 3; ++i) AddItem(list.GetGameObject(), 10, 25);
    Step();
    EXPECT_EQ(list.Height(), 75);
    EXPECT_EQ(LayoutUtility::GetPreferredHeight(list), 75);
    // Disabled, the fitter leaves the size alone.
    list.GetComponent<ContentSizeFitter>()->SetEnabled(false);
    AddItem(list.GetGameObject(), 10, 25);
    Step();
    // The group would now prefer 4 * 25 = 100, but nothing applies it, so the last fitted height
    // stays.
    EXPECT_EQ(list.Height(), 75);
}

TEST_F(LayoutTest, AnAspectRatioFitterKeepsTheProportions) {
    RectTransform& frame = AddRect("Frame", 0, 0, 200, 100);
    RectTransform& picture = AddRect(frame.GetGameObject(), "Picture", 0, 0, 10, 10);
    auto& fitter = picture.GetGameObject().AddComponent<AspectRatioFitter>();
    fitter.aspectMode = AspectRatioFitter::AspectMode::FitInParent;
    fitter.aspectRatio = 1;
    Step();
    // The largest square that fits into 200 by 100 is limited by the height.
    EXPECT_EQ(picture.GetRect().Size(), (Vector2{100, 100}));
    fitter.aspectMode = AspectRatioFitter::AspectMode::WidthControlsHeight;
    fitter.aspectRatio = 4;
    Step();
    // The width is still 100 from the previous mode, and 100 / 4 = 25.
    EXPECT_EQ(picture.Height(), 25);
}

// A grid that lays out its vertical pass its own way, as subclasses do.
class ReversedGrid : public GridLayoutGroup {
public:
    // Places the children in one column, last one on top, and sets x as well as y, so the column
    // positions of the inherited horizontal pass are overwritten. With two children and cells 10
    // high, the first gets (2 - 1 - 0) * 10 = 10 and the second 0. The unsigned subtraction cannot
    // wrap, because i stays below the count.
    void SetLayoutVertical() override {
        for (std::size_t i = 0; i < rectChildren.size(); ++i) {
            float y = static_cast<float>(rectChildren.size() - 1 - i) * cellSize.y;
            SetChildAlongAxis(*rectChildren[i], 0, GetStartOffset(0, cellSize.x), cellSize.x);
            SetChildAlongAxis(*rectChildren[i], 1, y, cellSize.y);
        }
    }
};

TEST_F(LayoutTest, AGridSubclassReplacesAPass) {
    RectTransform& grid = AddRect("Grid", 0, 0, 50, 100);
    auto& group = grid.GetGameObject().AddComponent<ReversedGrid>();
    group.cellSize = {50, 10};
    RectTransform& first = AddRect(grid.GetGameObject(), "A", 0, 0, 1, 1);
    AddRect(grid.GetGameObject(), "B", 0, 0, 1, 1);
    Step();
    EXPECT_EQ(TopLeft(first), (Vector2{0, 10}));
}

}  // namespace
}  // namespace Platform::Engine

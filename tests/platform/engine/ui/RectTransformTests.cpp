/*
 * Checks the geometry of rects: how anchors, offsets, pivot, scale and parents determine size and
 * world corners, and how screen points map into a rect. It also checks the factor by which a
 * canvas scaler adapts a design size to the screen. Rects made by the scene helper are given by
 * their lower-left corner and size. World corners are read after a Step, because the canvas sets
 * up its own rect during the frame.
 */
#include <gtest/gtest.h>

#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "tests/platform/engine/ui/UiScene.h"

namespace Platform::Engine {
namespace {

using Testing::UiScene;

class RectTransformTest : public UiScene, public ::testing::Test {};

TEST_F(RectTransformTest, StretchedAnchorsFollowTheParentAndOffsetsMoveTheEdges) {
    RectTransform& panel = AddRect("Panel", 20, 40, 100, 200);
    GameObject& childObject = panel.GetGameObject().CreateChild("Child");
    auto& child = childObject.AddComponent<RectTransform>();
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({1, 1});
    child.SetSizeDelta({-20, -40});  // 10 in from the sides, 20 from top and bottom
    // The size is the anchored span plus the size delta: 100 - 20 = 80 and 200 - 40 = 160. The
    // rect is relative to the pivot at its centre, hence the corner at (-40, -80).
    EXPECT_EQ(child.GetRect(), (Rect{-40, -80, 80, 160}));
    EXPECT_EQ(child.OffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(child.OffsetMax(), (Vector2{-10, -20}));

    // Moves only the lower-left corner. The upper-right one keeps its offset, so the size becomes
    // 100 - 10 = 90 by 200 - 20 = 180.
    child.SetOffsetMin({0, 0});
    EXPECT_EQ(child.Width(), 90);
    EXPECT_EQ(child.Height(), 180);
    EXPECT_EQ(child.OffsetMax(), (Vector2{-10, -20}));

    Step();  // the canvas lays out its root rect: the screen, in pixels
    auto corners = child.GetWorldCorners();
    EXPECT_EQ(corners[0], (Vector3{20, 40, 0}));    // bottom-left
    EXPECT_EQ(corners[2], (Vector3{110, 220, 0}));  // top-right
}

TEST_F(RectTransformTest, PivotMovesTheRectAroundAFixedAnchoredPosition) {
    RectTransform& bar = AddRect("Bar", 50, 50, 100, 10);
    Step();
    bar.SetPivot({1, 0});
    // The pivot stays at x 50, and with pivot 1 the whole width lies to its left: 50 - 100 = -50.
    // With 0.5 half of it does, which gives 0.
    EXPECT_EQ(bar.GetWorldCorners()[0], (Vector3{-50, 50, 0}));
    bar.SetPivot({0.5f, 0});
    EXPECT_EQ(bar.GetWorldCorners()[0], (Vector3{0, 50, 0}));
}

TEST_F(RectTransformTest, ScreenPointsMapIntoTheRectAndContainmentExcludesTheFarEdges) {
    RectTransform& box = AddRect("Box", 10, 10, 50, 30);
    // Doubles the box on screen to x 10 to 110 and y 10 to 70, while its local size stays 50 by
    // 30. The screen point (30, 20) is therefore (20 / 2, 10 / 2) in local units.
    box.SetLocalScale({2, 2, 1});
    Step();
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {30, 20}, nullptr, local));
    EXPECT_EQ(local, (Vector2{10, 5}));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {10, 10}));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {109, 69}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {110, 20}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {9, 20}));
}

TEST_F(RectTransformTest, SettingTheWorldPositionKeepsItAcrossReparenting) {
    RectTransform& a = AddRect("A", 10, 10, 20, 20);
    RectTransform& b = AddRect("B", 100, 200, 20, 20);
    Step();
    a.SetParent(&b, Platform::Engine::WorldPositionStays::Yes);
    EXPECT_EQ(a.Position(), (Vector3{10, 10, 0}));
    // This is a world position; relative to the new parent at (100, 200) it is (-40, -130).
    a.SetPosition({60, 70, 0});
    EXPECT_EQ(a.Position(), (Vector3{60, 70, 0}));
    EXPECT_EQ(&a.GetGameObject().Parent()->GetComponent<RectTransform>()->GetGameObject(), &b.GetGameObject());
}

TEST(CanvasScalerTest, MatchBlendsWidthAndHeightLogarithmically) {
    CanvasScaler scaler;
    scaler.referenceResolution = {1080, 1920};
    // In the last case the width ratio is 540 / 1080 = 0.5 and the height ratio is 1. Blending
    // their logarithms half and half gives the square root of 0.5, about 0.707, where a plain
    // average would give 0.75.
    struct Case {
        int width, height;
        float match, expected;
    } cases[] = {
        {540, 960, 0, 0.5f},   // half the design size either way
        {540, 1920, 0, 0.5f},  // width decides
        {540, 1920, 1, 1.0f},  // height decides
        {540, 1920, 0.5f, std::sqrt(0.5f)},
    };
    for (const Case& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ComputeScaleFactor(c.width, c.height), c.expected, 1e-5f) << c.width << "x" << c.height;
    }
    // In this mode the screen size plays no part and the set factor is returned as it is.
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 3;
    EXPECT_EQ(scaler.ComputeScaleFactor(1, 1), 3);
}

TEST_F(RectTransformTest, ScaledCanvasCoversTheScreenInReferenceUnits) {
    auto& scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler.referenceResolution = {100, 200};  // the screen is 200 x 400
    RectTransform& full = AddRect("Full", 0, 0, 0, 0);
    full.SetAnchorMax({1, 1});
    Step();
    // Both axes give a factor of 2, so the match setting does not matter. Sizes are in reference
    // units, while world corners remain in pixels.
    EXPECT_EQ(full.Width(), 100);
    EXPECT_EQ(full.GetWorldCorners()[2], (Vector3{200, 400, 0}));
}

}  // namespace
}  // namespace Platform::Engine

/*
 * Checks how a camera maps world points to pixels and back, which camera counts as the main one,
 * and how a canvas tied to a camera sits in front of it. The fixture sets the screen to 100 by 200
 * and puts one camera at (3, 4, -10), and the expected numbers follow from that. A change to the
 * screen size, position or orthographic size in the constructor changes the expected points too.
 */
#include <gtest/gtest.h>

#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/Transform.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Platform::Engine {
namespace {

class CameraTest : public Testing::EngineFixture, public ::testing::Test {
protected:
    CameraTest() {
        Screen::Of(engine).SetSize(100, 200);
        GameObject& object = engine.CreateGameObject("Main Camera");
        object.AddComponent<Transform>().SetLocalPosition({3, 4, -10});
        camera = &object.AddComponent<Camera>();
        camera->orthographicSize = 10;  // 20 units over 200 pixels: 10 pixels a unit
    }
    Camera* camera = nullptr;
};

TEST_F(CameraTest, WorldAndScreenPointsRoundTrip) {
    EXPECT_EQ(Camera::Main(engine), camera);
    EXPECT_EQ(camera->WorldToScreenPoint({3, 4, 0}), (Vector3{50, 100, 10}));
    // One unit right and two down from the view axis: 50 + 10 = 60 and 100 - 20 = 80. The z result
    // is the distance from the camera, 5 + 10 = 15.
    EXPECT_EQ(camera->WorldToScreenPoint({4, 2, 5}), (Vector3{60, 80, 15}));
    EXPECT_EQ(camera->ScreenToWorldPoint({60, 80, 10}), (Vector3{4, 2, 0}));
    Ray ray = camera->ScreenPointToRay({50, 100});
    EXPECT_EQ(ray.direction, Vector3::Forward());
    EXPECT_EQ(ray.origin.XY(), (Vector2{3, 4}));
    EXPECT_TRUE(camera->orthographic);
}

TEST_F(CameraTest, TheLowestDepthEnabledCameraIsMain) {
    GameObject& second = engine.CreateGameObject("Second");
    auto& other = second.AddComponent<Camera>();
    other.depth = -1;
    EXPECT_EQ(Camera::Main(engine), &other);
    second.SetActive(false);
    EXPECT_EQ(Camera::Main(engine), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(engine), nullptr);
}

TEST_F(CameraTest, ACameraCanvasCoversTheViewAtItsPlaneDistance) {
    GameObject& object = engine.CreateGameObject("Canvas");
    auto& rect = object.AddComponent<RectTransform>();
    auto& canvas = object.AddComponent<Canvas>();
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = camera;
    canvas.planeDistance = 50;
    // The view is 10 by 20 units, so the canvas rect must span exactly that around (3, 4) for its
    // corners to land on pixels (0, 0) and (100, 200). Its z is -10 + 50 = 40.
    canvas.UpdateRootRect(100, 200);
    EXPECT_EQ(rect.Position(), (Vector3{3, 4, 40}));
    auto corners = rect.GetWorldCorners();
    EXPECT_EQ(camera->WorldToScreenPoint(corners[0]).XY(), (Vector2{0, 0}));
    EXPECT_EQ(camera->WorldToScreenPoint(corners[2]).XY(), (Vector2{100, 200}));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, {99, 199}, camera));
}

}  // namespace
}  // namespace Platform::Engine

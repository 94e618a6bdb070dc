/*
 * Checks how a camera travels through a shared reactive asset to the objects that use it. One
 * setter publishes its camera into the asset, another copies each value of the asset into a
 * canvas, and a parallax background follows the asset's camera when the rig raises its update
 * event. The rig takes place and zoom from the live virtual camera during an engine step and then
 * raises that event. Tests build objects, step the engine and read handles, which turn false once
 * their camera is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Transform.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "toolkit/cameras/CameraReactiveAsset.h"
#include "toolkit/cameras/CameraRig.h"
#include "toolkit/cameras/CameraRigEvents.h"
#include "toolkit/cameras/Presentation/ParallaxBackground.h"
#include "toolkit/cameras/SetReactiveAssetCamera.h"
#include "toolkit/cameras/SetUICamera.h"
#include "toolkit/cameras/VirtualCamera.h"

namespace Halvex::Cameras {
namespace {

using Platform::Engine::Camera;
using Platform::Engine::GameObject;
using Platform::Engine::Handle;
using Platform::Engine::Transform;
using Platform::Engine::Vector3;

// Each fixture has an asset of its own, reset before use, so a camera published in one test cannot
// turn up in the next.
struct CameraFixture : Platform::Engine::Testing::EngineFixture {
    std::shared_ptr<CameraReactiveAsset> asset = [] {
        auto created = std::make_shared<CameraReactiveAsset>();
        created->ResetValue();
        return created;
    }();

    // Builds an active object and leaves the asset alone; the test decides when the camera is
    // published.
    Camera& MakeCamera(const std::string& name, Vector3 position = {0, 0, -10}) {
        GameObject& object = engine.CreateGameObject(name);
        object.AddComponent<Transform>().SetLocalPosition(position);
        return object.AddComponent<Camera>();
    }
    // A scene object that publishes its own camera when it wakes.
    Camera& PublishCamera(const std::string& name, bool destroyExisting) {
        GameObject& object = engine.CreateGameObject(name);
        // The object sleeps while it is put together. The setter publishes on waking and would
        // otherwise run before its asset, camera and flag are set.
        object.SetActive(false);
        object.AddComponent<Transform>();
        Camera& camera = object.AddComponent<Camera>();
        auto& setter = object.AddComponent<SetReactiveAssetCamera>();
        setter.reactiveCamera = asset;
        setter.cameraToSet = camera;
        setter.destroyExisting = destroyExisting;
        object.SetActive(true);
        return camera;
    }
};

TEST(SetReactiveAssetCamera, ALaterCameraReplacesAndDestroysTheEarlierOne) {
    CameraFixture f;
    // Held as a handle and not as a reference, so the test can still ask about the camera after it
    // has been destroyed.
    Handle<Camera> first = f.PublishCamera("First", true);
    EXPECT_EQ(f.asset->Value(), first);
    // Publishing has also moved the camera's object into the persistent scene. The flag is on, but
    // there is no earlier camera to destroy yet.
    EXPECT_EQ(Platform::Engine::SceneSystem::Of(f.engine).SceneOf(first->GetGameObject()).Name(),
              Platform::Engine::SceneSystem::PersistentSceneName);

    Handle<Camera> second = f.PublishCamera("Second", true);
    EXPECT_EQ(f.asset->Value(), second);
    // The handles are read after a step, which gives the destruction of the replaced camera a
    // frame to take effect.
    f.engine.Step(0.1f);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);

    // Without the flag the earlier camera stays.
    Handle<Camera> third = f.PublishCamera("Third", false);
    f.engine.Step(0.1f);
    EXPECT_TRUE(second);
    EXPECT_EQ(f.asset->Value(), third);
}

TEST(SetReactiveAssetCamera, ACameraAlreadyInTheAssetIsNotDestroyed) {
    CameraFixture f;
    GameObject& object = f.engine.CreateGameObject("Camera");
    object.SetActive(false);
    Camera& camera = object.AddComponent<Camera>();
    // The asset holds this very camera before the setter wakes, so the earlier camera and the new
    // one are the same. Destroying the earlier one without comparing them would leave the asset
    // with a dead handle.
    f.asset->SetValue(camera);
    auto& setter = object.AddComponent<SetReactiveAssetCamera>();
    setter.reactiveCamera = f.asset;
    setter.cameraToSet = camera;
    setter.destroyExisting = true;
    object.SetActive(true);
    f.engine.Step(0.1f);
    EXPECT_TRUE(f.asset->Value());
}

// Adds a canvas and its setter to the camera fixture. Both pointers refer to components of the
// engine's object and are valid only while it lives. The object can stay active while the fields
// are filled in, because the setter first takes the asset's camera on the next step.
struct CanvasFixture : CameraFixture {
    Platform::Engine::Canvas* canvas = nullptr;
    SetUICamera* setter = nullptr;

    explicit CanvasFixture(bool deleteExistingCamera) {
        GameObject& object = engine.CreateGameObject("Canvas");
        object.AddComponent<Platform::Engine::RectTransform>();
        canvas = &object.AddComponent<Platform::Engine::Canvas>();
        setter = &object.AddComponent<SetUICamera>();
        setter->uiCamera = asset;
        setter->canvas = *canvas;
        setter->deleteExistingCamera = deleteExistingCamera;
    }
};

TEST(SetUICamera, GivesTheCanvasEachCameraOfTheAssetAndDestroysTheOldOne) {
    CanvasFixture f(true);
    Handle<Camera> own = f.MakeCamera("Own");
    f.canvas->worldCamera = own;
    Handle<Camera> shared = f.MakeCamera("Shared");
    f.asset->SetValue(shared);
    f.engine.Step(0.1f);  // starts: the current camera arrives
    EXPECT_EQ(f.canvas->worldCamera, shared);
    f.engine.Step(0.1f);
    // A camera given to the canvas by hand counts as the old one too, so the first value from the
    // asset destroys it.
    EXPECT_FALSE(own);

    f.asset->SetValue(shared);  // the same camera again is kept
    f.asset->SetValue(Handle<Camera>());
    f.engine.Step(0.1f);
    EXPECT_FALSE(shared);  // replaced by none, which is allowed
    EXPECT_FALSE(f.canvas->worldCamera);
}

TEST(SetUICamera, WithoutDeletingKeepsThePreviousCameraAliveAndStopsWhenDestroyed) {
    CanvasFixture f(false);
    Handle<Camera> own = f.MakeCamera("Own");
    f.canvas->worldCamera = own;
    // An empty asset still delivers its value at the start and so clears the canvas, but with the
    // flag off the camera that was there lives on.
    f.engine.Step(0.1f);
    EXPECT_FALSE(f.canvas->worldCamera);  // the asset holds none
    Handle<Camera> shared = f.MakeCamera("Shared");
    f.asset->SetValue(shared);
    f.engine.Step(0.1f);
    EXPECT_TRUE(own);
    EXPECT_EQ(f.canvas->worldCamera, shared);

    // The one observer is the setter's subscription. Destroying the object has to end it, or the
    // asset, which outlives the object, would go on calling a component that is gone.
    EXPECT_EQ(f.asset->ObserverCount(), 1u);
    f.engine.DestroyImmediate(f.setter->GetGameObject());
    EXPECT_EQ(f.asset->ObserverCount(), 0u);
}

TEST(ParallaxBackground, MovesByItsStrengthAfterEachCameraUpdate) {
    // Full, half and no following. The camera goes from x 2 to x 10, so a background that starts
    // at x 2 ends at 10, 6 or 2.
    for (float strength : {1.0f, 0.5f, 0.0f}) {
        CameraFixture f;
        Handle<Camera> camera = f.MakeCamera("Camera", {2, 0, -10});
        f.asset->SetValue(camera);
        GameObject& object = f.engine.CreateGameObject("Background");
        // Inactive until the asset and the strength are set. Movement is measured from where the
        // camera stands when the object wakes, so the camera must be in the asset by then.
        object.SetActive(false);
        Transform& transform = object.AddComponent<Transform>();
        transform.SetLocalPosition({2, 3, 5});
        auto& parallax = object.AddComponent<Presentation::ParallaxBackground>();
        parallax.Model()->SetAsset(f.asset);
        parallax.parallaxEffectStrength = strength;
        object.SetActive(true);

        // The camera's y changes as well, from 0 to 4, while the background is expected to keep
        // its y of 3.
        camera->GetGameObject().GetComponent<Transform>()->SetLocalPosition({10, 4, -10});
        EXPECT_EQ(transform.Position(), (Vector3{2, 3, 5})) << "moves only on the rig's event";
        CameraRigEvents::Of(f.engine).CameraUpdated().Raise();
        EXPECT_EQ(transform.Position(), (Vector3{2 + 8 * strength, 3, 5})) << strength;

        object.SetActive(false);  // disabled: no longer listening
        camera->GetGameObject().GetComponent<Transform>()->SetLocalPosition({20, 0, -10});
        // A camera at x 20 would shift the background again if it still listened. The count of 0
        // shows that the subscription itself has ended.
        CameraRigEvents::Of(f.engine).CameraUpdated().Raise();
        EXPECT_EQ(transform.Position(), (Vector3{2 + 8 * strength, 3, 5}));
        EXPECT_EQ(CameraRigEvents::Of(f.engine).CameraUpdated().Count(), 0u);
    }
}

TEST(CameraRig, GivesItsCameraTheLiveVirtualCameraAfterTheUpdatesAndTellsTheFollowers) {
    CameraFixture f;
    Camera& camera = f.MakeCamera("Camera", {0, 0, -10});
    camera.GetGameObject().AddComponent<CameraRig>();
    int updates = 0;
    auto follower = CameraRigEvents::Of(f.engine).CameraUpdated().Add([&] { ++updates; });
    f.engine.Step(0.1f);
    EXPECT_EQ(updates, 0) << "no virtual camera, nothing to apply";

    auto makeView = [&f](const std::string& name, Vector3 position, float size, int priority) -> VirtualCamera& {
        GameObject& object = f.engine.CreateGameObject(name);
        object.AddComponent<Transform>().SetLocalPosition(position);
        auto& view = object.AddComponent<VirtualCamera>();
        view.lens.OrthographicSize = size;
        view.priority = priority;
        return view;
    };
    // Both views are active and the higher number wins: 10 beats 5, so the camera takes the place
    // and the size 13.5 of High.
    VirtualCamera& low = makeView("Low", {1, 2, -10}, 7, 5);
    VirtualCamera& high = makeView("High", {3, -4, -10}, 13.5f, 10);
    f.engine.Step(0.1f);
    EXPECT_EQ(camera.Position(), (Vector3{3, -4, -10}));
    EXPECT_FLOAT_EQ(camera.orthographicSize, 13.5f);
    // One event for the step, not one for each view; the earlier step without a view added none.
    EXPECT_EQ(updates, 1);

    // Moving and zooming the view moves and zooms the camera.
    high.ViewTransform()->SetLocalPosition({3, 1, -10});
    high.lens.OrthographicSize = 10;
    f.engine.Step(0.1f);
    EXPECT_EQ(camera.Position(), (Vector3{3, 1, -10}));
    EXPECT_FLOAT_EQ(camera.orthographicSize, 10);

    // Switching off the winner hands the camera to the remaining active view on the next step,
    // without a call to the rig.
    high.GetGameObject().SetActive(false);
    f.engine.Step(0.1f);
    EXPECT_EQ(VirtualCamera::Live(f.engine), &low);
    EXPECT_EQ(camera.Position(), (Vector3{1, 2, -10}));
    EXPECT_FLOAT_EQ(camera.orthographicSize, 7);
}

}  // namespace
}  // namespace Halvex::Cameras

#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/StartsActive.h"
#include "platform/engine/scenes/Scene.h"

namespace Platform::Engine {

class Engine;
class GameObject;
class ObjectTemplate;
class SceneSystem;

// What a scene's builder works with while the scene loads: the C++ form of a
// scene file. The builder creates the scene's root objects with CreateRoot,
// adds their components and children and wires the components' fields
// (handles to other objects of the scene, templates, reactive assets). Every
// root stays inactive until the builder returns; then each gets the active
// state it was created with, in creation order, so Awake and OnEnable run
// with every field of the scene already wired, as when an authored scene
// loads.
class SceneBuilder {
public:
    SceneBuilder(const SceneBuilder&) = delete;
    SceneBuilder& operator=(const SceneBuilder&) = delete;

    // A new root object of the scene, last in its root order. `active` is
    // the object's authored state; set it here, not with SetActive, while
    // the scene builds.
    GameObject& CreateRoot(std::string name, StartsActive active = StartsActive::Yes);
    // An instance of a template as a new root of the scene.
    GameObject& InstantiateRoot(const ObjectTemplate& objectTemplate);

    Scene GetScene() const { return scene; }
    const std::string& SceneName() const { return scene.Name(); }
    Engine& GetEngine() const { return engine; }
    SceneSystem& Scenes() const { return system; }

private:
    friend class SceneSystem;
    SceneBuilder(SceneSystem& system, Engine& engine, Scene scene) : system(system), engine(engine), scene(scene) {}

    struct Root {
        Handle<GameObject> object;
        bool active;
    };

    SceneSystem& system;
    Engine& engine;
    Scene scene;
    std::vector<Root> roots;
};

}  // namespace Platform::Engine

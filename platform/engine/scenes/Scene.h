#pragma once

#include <string>
#include <vector>

namespace Platform::Engine {

class GameObject;
class SceneSystem;

// A scene of the build as code sees it: a small value naming one entry of
// the scene system (or nothing, when invalid). Copies are cheap and compare
// equal when they name the same scene. A scene handle stays valid while its
// engine lives; whether the scene is loaded is asked each time.
class Scene {
public:
    Scene() = default;

    // Names a scene of the build, or the persistent scene.
    bool IsValid() const { return system != nullptr; }
    // "" for an invalid scene; "DontDestroyOnLoad" for the persistent scene.
    const std::string& Name() const;
    // Its position in the build list; -1 for the persistent and invalid ones.
    int BuildIndex() const;
    // Its objects exist. The persistent scene is always loaded.
    bool IsLoaded() const;
    // The root objects of the scene, in the engine's order (the order they
    // were created or last made roots); empty when it is not loaded.
    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t RootCount() const;

    friend bool operator==(const Scene& a, const Scene& b) { return a.system == b.system && a.id == b.id; }

private:
    friend class SceneSystem;
    friend class SceneBuilder;
    Scene(const SceneSystem* system, int id) : system(system), id(id) {}

    const SceneSystem* system = nullptr;
    int id = -1;
};

}  // namespace Platform::Engine

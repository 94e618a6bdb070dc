#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/FrameWaiter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/scenes/LoadSceneMode.h"
#include "platform/engine/scenes/ObjectTemplate.h"
#include "platform/engine/scenes/Scene.h"
#include "platform/engine/scenes/SceneBuilder.h"
#include "platform/engine/scenes/SceneOperation.h"
#include "platform/reactive/Event.h"
#include "platform/runtime/TypeName.h"

// Engine scenes and templates:
// `SceneSystem::Of(engine)` (an engine attachment) holds the build: scenes
// registered by name with a builder, the first one registered being build index
// 0. A builder is the C++ form of a scene file: it makes the scene's roots with
// `SceneBuilder::CreateRoot(name, active)` (or `InstantiateRoot(template)`),
// adds components and children and wires their fields. Every root stays
// inactive until the builder returns and then takes its authored state, so
// `Awake`/`OnEnable` run with the whole scene wired.
//
// - `LoadSceneAsync(name | index, Single | Additive)` and `UnloadSceneAsync`
//   return a `SceneOperation` (an `IAsyncOperation`; `Tasks::ToTask` awaits it).
//   Requests are carried out at the next end of a frame (last
//   post-late-update), in request order; a request made inside that phase waits
//   for the next frame's. The new components therefore start at the beginning
//   of the next frame, before an awaiting poll at that frame's update goes on:
//   a screen's show handler has had its first frame when the scene manager
//   shows it. A name not in the build is refused at once (done, failed,
//   logged); loading a loaded scene or unloading one that is not loaded fails
//   when carried out; a throwing builder leaves nothing behind.
// - Single mode unloads every loaded scene (in load order) before it builds the
//   new one, which becomes active. `OnSceneLoaded`/`OnSceneUnloaded` report
//   each scene (listener errors are logged).
// - Membership: a builder's roots belong to its scene; `DontDestroyOnLoad(obj)`
//   moves the object's root to the persistent scene "DontDestroyOnLoad"; any
//   other root belongs to the scene that was active when it was made (to the
//   persistent scene when none was), so run-time roots die with that scene as
//   authored ones do. `SceneOf(obj)` walks to the root.
// - `Scene` is a small value (`IsValid`, `Name`, `BuildIndex`, `IsLoaded`,
//   `GetRootGameObjects` in engine order). `FindComponentInScene<T>` /
//   `FindComponentsInScene<T>` search root by root, depth first, inactive
//   objects included.
// - Templates: `RegisterTemplate(name, builder, active)` returns a shared
//   `ObjectTemplate`; `Instantiate(template, parent)` builds the copy inactive
//   under the parent and then gives it the template's state;
//   `InstantiateComponent<T>` also returns its root component. Destroy with the
//   engine's `Destroy`.
// - `ApplicationQuit::Of(engine)`: `OnQuitting(handler)` and `Quit()` (once);
//   the program's runner calls it at exit.

namespace Platform::Engine {

class Engine;

// The engine's scenes: the build's list of scenes, each registered by name
// with a builder (the C++ form of a scene file), and which of them are
// loaded; the persistent scene of objects that survive scene loads; the
// registered templates. One per engine, attached to it on first use (Of).
//
// Loads and unloads are asynchronous. A request returns an operation at once
// and is carried out at the next end of a frame (the last post-late-update
// phase, in request order): a load runs the scene's builder and the lifecycle
// of its objects, an unload destroys the scene's root objects. So the new
// components start at the beginning of the next frame, before anything that
// polls the operation at that frame's update goes on (a scene's show
// animation is then not cut short by its handler's first frame). A load of a
// name not in the build is
// refused at once (the operation is done and failed, and the error is
// logged); a load of a scene already loaded, or an unload of a scene that is
// not, fails when it is carried out. A builder that throws leaves the scene
// unloaded, with nothing of it left behind, and fails its operation.
//
// Membership: the roots a scene's builder makes belong to that scene; a root
// marked persistent (DontDestroyOnLoad) belongs to the persistent scene; any
// other root (made at run time, or a child made a root) belongs to the scene
// that was active when it was made (the active scene only changes when a
// request is carried out, and roots are sorted just before), or to the
// persistent scene when none was. A child belongs to the scene of its root.
// The active scene is the one most recently loaded in single mode, else the
// first one loaded; when it is unloaded the earliest loaded scene left takes
// its place.
class SceneSystem final : private FrameWaiter {
public:
    using Builder = std::function<void(SceneBuilder& scene)>;
    static constexpr const char* PersistentSceneName = "DontDestroyOnLoad";

    explicit SceneSystem(Engine& engine);
    ~SceneSystem() override;
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    // The engine's scene system, attached on first use.
    static SceneSystem& Of(Engine& engine);
    // Of the current engine; InvalidOperationException when there is none.
    static SceneSystem& Current();

    Engine& GetEngine() const { return engine; }

    // --- The build ---
    // Appends a scene to the build; its index is its position.
    // ArgumentException when the name is empty or already in the build.
    Scene RegisterScene(std::string name, Builder builder);
    std::size_t BuildSceneCount() const { return records.size(); }
    // The scene at a build index; ArgumentOutOfRangeException outside it.
    Scene GetSceneByBuildIndex(int buildIndex) const;
    bool IsInBuild(std::string_view name) const { return Find(name) >= 0; }

    // --- Loaded scenes ---
    // The scene of that name in the build, loaded or not; invalid when the
    // build has no such scene.
    Scene GetSceneByName(std::string_view name) const;
    // The loaded scenes in the order they were loaded.
    std::vector<Scene> LoadedScenes() const;
    std::size_t LoadedSceneCount() const { return loadedOrder.size(); }
    Scene ActiveScene() const;
    Scene PersistentScene() const { return Scene(this, PersistentId); }

    std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string_view name);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(const Scene& scene);
    // Requests not yet carried out.
    std::size_t PendingOperationCount() const { return pending.size(); }

    // Raised when a scene has been built and its objects enabled, and when a
    // scene's objects have been destroyed.
    Reactive::Event<Scene>& OnSceneLoaded() { return sceneLoaded; }
    Reactive::Event<Scene>& OnSceneUnloaded() { return sceneUnloaded; }

    // --- Objects and their scenes ---
    // The scene the object belongs to (see Membership above).
    Scene SceneOf(const GameObject& object) const;
    // Moves the object's root to the persistent scene, so no unload destroys
    // it.
    void DontDestroyOnLoad(GameObject& object);

    // The first component that is a T in the scene: each root in order,
    // depth first below it, inactive objects included. Null when the scene
    // is not loaded or has none.
    template <class T>
    T* FindComponentInScene(const Scene& scene) const {
        for (GameObject* root : RootsOf(scene)) {
            if (T* found = root->GetComponentInChildren<T>(IncludeInactive::Yes)) return found;
        }
        return nullptr;
    }
    // Every component that is a T in the scene, in the same order.
    template <class T>
    std::vector<T*> FindComponentsInScene(const Scene& scene) const {
        std::vector<T*> found;
        for (GameObject* root : RootsOf(scene)) {
            std::vector<T*> below = root->GetComponentsInChildren<T>(IncludeInactive::Yes);
            found.insert(found.end(), below.begin(), below.end());
        }
        return found;
    }

    // --- Templates ---
    // ArgumentException when the name is empty or taken.
    std::shared_ptr<const ObjectTemplate> RegisterTemplate(std::string name, ObjectTemplate::Builder builder,
                                                           StartsActive active = StartsActive::Yes);
    // Null when there is none of that name.
    std::shared_ptr<const ObjectTemplate> FindTemplate(std::string_view name) const;
    // A new instance as the last child of parent (null: a new root). The
    // builder's error destroys what it made and reaches the caller.
    GameObject& Instantiate(const ObjectTemplate& objectTemplate, GameObject* parent = nullptr);
    // KeyNotFoundException when there is no template of that name.
    GameObject& Instantiate(std::string_view templateName, GameObject* parent = nullptr);
    // An instance and its root component T; InvalidOperationException (after
    // destroying the instance) when the root has none.
    template <class T>
    T& InstantiateComponent(const ObjectTemplate& objectTemplate, GameObject* parent = nullptr) {
        GameObject& instance = Instantiate(objectTemplate, parent);
        if (T* component = instance.GetComponent<T>()) return *component;
        DestroyWithoutRoot(instance);
        ThrowMissingComponent(objectTemplate.Name(), Runtime::FullNameOf(typeid(T)));
    }

private:
    friend class Scene;
    friend class SceneBuilder;

    static constexpr int PersistentId = -2;

    enum class Request { LoadSingle, LoadAdditive, Unload };

    struct Record {
        std::string name;
        Builder builder;
        bool loaded = false;
    };

    struct Membership {
        Handle<GameObject> object;
        int scene = PersistentId;
    };

    struct Pending {
        Request request;
        int scene;
        std::shared_ptr<SceneOperation> operation;
    };

    void OnFrame(const EngineTime& time) override;

    int Find(std::string_view name) const;
    std::shared_ptr<SceneOperation> Enqueue(Request request, int scene);
    std::shared_ptr<SceneOperation> Refuse(std::exception_ptr error);
    void Carry(const Pending& pending);
    void Build(int scene);
    void Teardown(int scene);
    void SetActive(int scene);

    const std::string& NameOf(int scene) const;
    bool IsLoaded(int scene) const;
    // Records the scene of every root not seen before. First sight decides,
    // so the record is a cache that const questions may fill.
    void AdoptRoots() const;
    int MembershipOf(const GameObject& root) const;
    void Claim(GameObject& root, int scene);
    std::vector<GameObject*> RootsOf(const Scene& scene) const;
    std::vector<GameObject*> RootsOf(int scene) const;
    // A built instance, still inactive.
    GameObject& BuildInstance(const ObjectTemplate& objectTemplate, GameObject* parent);
    void DestroyWithoutRoot(GameObject& instance);
    [[noreturn]] static void ThrowMissingComponent(const std::string& templateName, const std::string& type);

    Engine& engine;
    std::vector<Record> records;
    std::vector<int> loadedOrder;
    int activeScene = -1;
    int building = -1;  // the scene whose builder runs
    std::vector<Pending> pending;
    mutable std::unordered_map<const GameObject*, Membership> membership;
    std::unordered_map<std::string, std::shared_ptr<const ObjectTemplate>> templates;
    Reactive::Event<Scene> sceneLoaded;
    Reactive::Event<Scene> sceneUnloaded;
};

}  // namespace Platform::Engine

/*
 * Carries out scene loads and unloads on the frame loop and keeps track of which scene each root
 * object belongs to. Public calls only queue a request and schedule the system; OnFrame later
 * takes the batch and Carry runs each request through Teardown and Build, completes its operation
 * and then raises the events. Membership is recorded per root: a builder claims its roots
 * outright, and other roots go to the active scene when they are first looked at. Templates share
 * the build-while-inactive step through BuildInstance.
 */
#include "platform/engine/scenes/SceneSystem.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Engine {

namespace {

// Names are returned by reference, so the fallback text needs static storage.
const std::string& NoName() {
    static const std::string empty;
    return empty;
}

const std::string& PersistentName() {
    static const std::string name = SceneSystem::PersistentSceneName;
    return name;
}

// Membership is kept for roots only, so questions about a child are put to the top of its tree.
GameObject& TopmostOf(const GameObject& object) {
    const GameObject* top = &object;
    while (top->Parent() != nullptr) top = top->Parent();
    return const_cast<GameObject&>(*top);
}

// Scene events come from the frame loop; a listener's error is logged and
// must not fail the load or unload that raised it.
void Notify(Engine& engine, Reactive::Event<Scene>& event, Scene scene) {
    try {
        event.Raise(scene);
    } catch (...) {
        engine.Log().Unhandled(std::current_exception());
    }
}

}  // namespace

// --- Scene ---

const std::string& Scene::Name() const {
    return system == nullptr ? NoName() : system->NameOf(id);
}

int Scene::BuildIndex() const {
    // A build scene's id is its position in records; negative ids have no build position.
    return system == nullptr || id < 0 ? -1 : id;
}

bool Scene::IsLoaded() const {
    return system != nullptr && system->IsLoaded(id);
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    if (system == nullptr) return {};
    return system->RootsOf(id);
}

std::size_t Scene::RootCount() const {
    // Builds the whole list to count it, so each call walks the engine's roots.
    return GetRootGameObjects().size();
}

// --- SceneBuilder ---

GameObject& SceneBuilder::CreateRoot(std::string name, StartsActive active) {
    GameObject& root = engine.CreateGameObject(std::move(name));
    // Held inactive (nothing is attached yet, so no hook runs) until the whole
    // scene is built.
    root.SetActive(false);
    // Without the claim the root would fall to the active scene the first time it was looked at.
    system.Claim(root, scene.id);
    roots.push_back({Handle<GameObject>(root), active == StartsActive::Yes});
    return root;
}

GameObject& SceneBuilder::InstantiateRoot(const ObjectTemplate& objectTemplate) {
    // Comes back still inactive, to be woken with the scene's other roots. The claim that follows
    // replaces any membership recorded while the template's builder ran.
    GameObject& root = system.BuildInstance(objectTemplate, nullptr);
    system.Claim(root, scene.id);
    roots.push_back({Handle<GameObject>(root), objectTemplate.Active()});
    return root;
}

// --- SceneSystem ---

SceneSystem::SceneSystem(Engine& engine) : engine(engine) {}

SceneSystem::~SceneSystem() = default;

SceneSystem& SceneSystem::Of(Engine& engine) {
    if (auto* found = engine.Find<SceneSystem>()) return *found;
    auto created = std::make_shared<SceneSystem>(engine);
    SceneSystem& result = *created;
    engine.Attach<SceneSystem>(std::move(created));
    return result;
}

SceneSystem& SceneSystem::Current() {
    return Of(Engine::RequireCurrent());
}

Scene SceneSystem::RegisterScene(std::string name, Builder builder) {
    if (name.empty()) throw Runtime::ArgumentException("A scene needs a name");
    // Find returns the first match, so a second scene of the same name could never be reached by
    // name.
    if (Find(name) >= 0) throw Runtime::ArgumentException("Scene '" + name + "' is already in the build");
    records.push_back({std::move(name), std::move(builder), false});
    return Scene(this, static_cast<int>(records.size()) - 1);
}

Scene SceneSystem::GetSceneByBuildIndex(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(records.size()))
        throw Runtime::ArgumentOutOfRangeException("Build index " + std::to_string(buildIndex) +
                                                   " is outside the build of " + std::to_string(records.size()) +
                                                   " scenes");
    return Scene(this, buildIndex);
}

Scene SceneSystem::GetSceneByName(std::string_view name) const {
    if (name == PersistentSceneName) return PersistentScene();
    int index = Find(name);
    // An unknown name gives an invalid scene, while a build index out of range throws.
    return index < 0 ? Scene() : Scene(this, index);
}

std::vector<Scene> SceneSystem::LoadedScenes() const {
    std::vector<Scene> result;
    result.reserve(loadedOrder.size());
    for (int scene : loadedOrder) result.push_back(Scene(this, scene));
    return result;
}

Scene SceneSystem::ActiveScene() const {
    return activeScene < 0 ? Scene() : Scene(this, activeScene);
}

// Nothing is loaded inside the call. A name that isn't in the build doesn't throw either: the
// error is logged and comes back in an operation that is already done.
std::shared_ptr<SceneOperation> SceneSystem::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    int index = Find(name);
    if (index < 0) {
        return Refuse(std::make_exception_ptr(Runtime::ArgumentException(
            "Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build")));
    }
    return Enqueue(mode == LoadSceneMode::Single ? Request::LoadSingle : Request::LoadAdditive, index);
}

std::shared_ptr<SceneOperation> SceneSystem::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(records.size())) {
        return Refuse(
            std::make_exception_ptr(Runtime::ArgumentException("Scene with build index " + std::to_string(buildIndex) +
                                                               " couldn't be loaded because it is not in the build")));
    }
    return Enqueue(mode == LoadSceneMode::Single ? Request::LoadSingle : Request::LoadAdditive, buildIndex);
}

std::shared_ptr<SceneOperation> SceneSystem::UnloadSceneAsync(std::string_view name) {
    int index = Find(name);
    if (index < 0) {
        return Refuse(std::make_exception_ptr(Runtime::ArgumentException(
            "Scene '" + std::string(name) + "' cannot be unloaded: it is not in the build")));
    }
    return Enqueue(Request::Unload, index);
}

std::shared_ptr<SceneOperation> SceneSystem::UnloadSceneAsync(const Scene& scene) {
    // Turns away invalid handles, the persistent scene and handles that belong to another engine's
    // system.
    if (scene.system != this || scene.id < 0) {
        return Refuse(std::make_exception_ptr(
            Runtime::ArgumentException("Only a scene of the build can be unloaded, not '" + scene.Name() + "'")));
    }
    return Enqueue(Request::Unload, scene.id);
}

int SceneSystem::Find(std::string_view name) const {
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Requests run in the order they were made. Several in one frame share one scheduling, and the
// caller holds the same operation object that Carry completes.
std::shared_ptr<SceneOperation> SceneSystem::Enqueue(Request request, int scene) {
    auto operation = std::make_shared<SceneOperation>();
    pending.push_back({request, scene, operation});
    if (!IsScheduled()) engine.Schedule(*this, FramePhase::LastPostLateUpdate);
    return operation;
}

std::shared_ptr<SceneOperation> SceneSystem::Refuse(std::exception_ptr error) {
    engine.Log().Exception(error);
    auto operation = std::make_shared<SceneOperation>();
    operation->Complete(std::move(error));
    return operation;
}

void SceneSystem::OnFrame(const EngineTime&) {
    // Must come before the work: Enqueue schedules only when the system isn't scheduled, so a
    // request made by a builder or listener would otherwise sit in pending with no frame to run
    // it.
    Unschedule();
    // Requests made while these are carried out wait for the next frame.
    std::vector<Pending> batch = std::move(pending);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    pending.clear();
    for (const Pending& request : batch) Carry(request);
}

void SceneSystem::Carry(const Pending& request) {
    const std::string& name = records[request.scene].name;
    std::vector<int> unloaded;
    bool loaded = false;
    // Roots made since the last look belong to the scene active while they
    // were made, which this request may change.
    AdoptRoots();
    try {
        switch (request.request) {
            case Request::LoadSingle: {
                // A copy, because Teardown erases from loadedOrder. If the requested scene is
                // itself loaded it is torn down with the rest and built afresh.
                std::vector<int> leaving = loadedOrder;
                for (int scene : leaving) {
                    Teardown(scene);
                    // Noted one at a time, so if a later step throws, the scenes already gone
                    // still get their unloaded events.
                    unloaded.push_back(scene);
                }
                Build(request.scene);
                SetActive(request.scene);
                loaded = true;
                break;
            }
            case Request::LoadAdditive:
                // The throw is caught below, so a duplicate load fails its operation and leaves
                // the scene that is already loaded untouched.
                if (records[request.scene].loaded)
                    throw Runtime::InvalidOperationException("Scene '" + name + "' is already loaded");
                Build(request.scene);
                // An additive load takes over as active only when there is no active scene.
                if (activeScene < 0) SetActive(request.scene);
                loaded = true;
                break;
            case Request::Unload:
                if (!records[request.scene].loaded)
                    throw Runtime::ArgumentException("Scene '" + name + "' cannot be unloaded: it is not loaded");
                Teardown(request.scene);
                unloaded.push_back(request.scene);
                break;
        }
        // Completed before the events go out, so listeners find the operation already done.
        request.operation->Complete();
    } catch (...) {
        std::exception_ptr error = std::current_exception();
        engine.Log().Exception(error);
        request.operation->Complete(error);
    }
    // Unloads are announced before the load. Both wait until the whole change is finished, so a
    // listener never sees a single load halfway through.
    for (int scene : unloaded) Notify(engine, sceneUnloaded, Scene(this, scene));
    if (loaded) Notify(engine, sceneLoaded, Scene(this, request.scene));
}

// Runs the scene's builder, marks the scene loaded and then wakes its roots. When the builder
// throws, the roots made so far are destroyed and the error passes on to Carry, with the scene
// still not loaded.
void SceneSystem::Build(int scene) {
    Record& record = records[scene];
    SceneBuilder builder(*this, engine, Scene(this, scene));
    // Lets MembershipOf and RootsOf accept the scene while it isn't yet marked as loaded.
    building = scene;
    try {
        if (record.builder) record.builder(builder);
    } catch (...) {
        building = -1;
        for (const auto& root : builder.roots) {
            // Going through the handle skips a root that the builder has already destroyed.
            if (GameObject* object = root.object.Get()) engine.DestroyImmediate(*object);
        }
        throw;
    }
    building = -1;
    // Set before any root wakes, so code run on waking finds its own scene loaded and can list its
    // roots.
    record.loaded = true;
    loadedOrder.push_back(scene);
    for (const auto& root : builder.roots) {
        // The handle is read again for each root, since waking an earlier one may have destroyed a
        // later one. Roots created with StartsActive other than Yes stay inactive.
        if (GameObject* object = root.object.Get(); object != nullptr && root.active) object->SetActive(true);
    }
}

void SceneSystem::Teardown(int scene) {
    std::vector<Handle<GameObject>> roots;
    // Handles are gathered first because destroying one root may destroy others on the list, which
    // then read as null.
    for (GameObject* root : RootsOf(scene)) roots.emplace_back(root);
    for (const auto& root : roots) {
        if (GameObject* object = root.Get()) engine.DestroyImmediate(*object);
    }
    // Cleared only after the roots are gone, so code that runs during their destruction still
    // finds the scene loaded.
    records[scene].loaded = false;
    loadedOrder.erase(std::remove(loadedOrder.begin(), loadedOrder.end(), scene), loadedOrder.end());
    // The earliest loaded of the remaining scenes takes over: with 2, 0, 3 loaded and 2 active,
    // unloading 2 makes 0 active.
    if (activeScene == scene) activeScene = loadedOrder.empty() ? -1 : loadedOrder.front();
}

void SceneSystem::SetActive(int scene) {
    activeScene = scene;
}

const std::string& SceneSystem::NameOf(int scene) const {
    if (scene == PersistentId) return PersistentName();
    if (scene < 0 || scene >= static_cast<int>(records.size())) return NoName();
    return records[scene].name;
}

bool SceneSystem::IsLoaded(int scene) const {
    if (scene == PersistentId) return true;
    return scene >= 0 && scene < static_cast<int>(records.size()) && records[scene].loaded;
}

void SceneSystem::AdoptRoots() const {
    std::vector<GameObject*> roots = engine.RootObjects();
    // Called for its side effect of recording a scene for each root that has none.
    for (GameObject* root : roots) MembershipOf(*root);
    // Entries of destroyed objects are dropped once they outnumber the
    // living, so a long run that makes and destroys roots stays bounded.
    if (membership.size() > 2 * roots.size() + 16) {
        // With 10 living roots the sweep starts at 37 entries, since the limit is 2 * 10 + 16 =
        // 36.
        std::erase_if(membership, [](const auto& entry) { return !entry.second.object; });
    }
}

int SceneSystem::MembershipOf(const GameObject& root) const {
    auto found = membership.find(&root);
    // The map is keyed by address, which a new object may reuse after an old one dies. Comparing
    // through the handle tells a live record from a leftover one.
    if (found != membership.end() && found->second.object.Get() == &root) {
        int scene = found->second.scene;
        if (scene == PersistentId || scene == building || IsLoaded(scene)) return scene;
    }
    // First sight (or a record of a scene that has gone, for an object that
    // was a child then): the active scene takes it.
    int scene = activeScene >= 0 ? activeScene : PersistentId;
    membership[&root] = {Handle<GameObject>(const_cast<GameObject*>(&root)), scene};
    return scene;
}

// Overwrites any earlier record, which is how a root changes scene.
void SceneSystem::Claim(GameObject& root, int scene) {
    membership[&root] = {Handle<GameObject>(root), scene};
}

std::vector<GameObject*> SceneSystem::RootsOf(const Scene& scene) const {
    if (scene.system != this) return {};
    return RootsOf(scene.id);
}

std::vector<GameObject*> SceneSystem::RootsOf(int scene) const {
    std::vector<GameObject*> result;
    // A scene still being built may be listed too, so its builder can ask for the roots made so
    // far.
    if (!IsLoaded(scene) && scene != building) return result;
    for (GameObject* root : engine.RootObjects()) {
        if (MembershipOf(*root) == scene) result.push_back(root);
    }
    return result;
}

Scene SceneSystem::SceneOf(const GameObject& object) const {
    return Scene(this, MembershipOf(TopmostOf(object)));
}

// Claims the top of the tree, so the object's ancestors and siblings persist with it. Single loads
// tear down only the scenes in loadedOrder, so these roots are passed over.
void SceneSystem::DontDestroyOnLoad(GameObject& object) {
    Claim(TopmostOf(object), PersistentId);
}

std::shared_ptr<const ObjectTemplate> SceneSystem::RegisterTemplate(std::string name, ObjectTemplate::Builder builder,
                                                                    StartsActive active) {
    if (name.empty()) throw Runtime::ArgumentException("A template needs a name");
    if (templates.contains(name)) throw Runtime::ArgumentException("Template '" + name + "' is already registered");
    // The name is copied here because the next line still needs it as the map key.
    auto registered = std::make_shared<const ObjectTemplate>(name, std::move(builder), active);
    templates.emplace(std::move(name), registered);
    return registered;
}

std::shared_ptr<const ObjectTemplate> SceneSystem::FindTemplate(std::string_view name) const {
    auto found = templates.find(std::string(name));
    return found == templates.end() ? nullptr : found->second;
}

// Leaves the finished instance inactive, so the caller decides when it wakes: Instantiate does so
// at once, a scene build only after all its roots exist. If the builder throws, the half-built
// tree is destroyed before the error passes on.
GameObject& SceneSystem::BuildInstance(const ObjectTemplate& objectTemplate, GameObject* parent) {
    GameObject& instance = engine.CreateGameObject(objectTemplate.Name(), parent);
    // Inactive while it is built, so its components wake with their fields set.
    instance.SetActive(false);
    try {
        if (objectTemplate.Build()) objectTemplate.Build()(instance);
    } catch (...) {
        engine.DestroyImmediate(instance);
        throw;
    }
    return instance;
}

GameObject& SceneSystem::Instantiate(const ObjectTemplate& objectTemplate, GameObject* parent) {
    GameObject& instance = BuildInstance(objectTemplate, parent);
    if (objectTemplate.Active()) instance.SetActive(true);
    return instance;
}

GameObject& SceneSystem::Instantiate(std::string_view templateName, GameObject* parent) {
    auto found = FindTemplate(templateName);
    // FindTemplate answers an unknown name with null; here there is no object to return, so it
    // throws.
    if (!found) throw Runtime::KeyNotFoundException("There is no template named '" + std::string(templateName) + "'");
    return Instantiate(*found, parent);
}

void SceneSystem::DestroyWithoutRoot(GameObject& instance) {
    engine.DestroyImmediate(instance);
}

// Doesn't return: the error names both the template and the type its root lacks.
void SceneSystem::ThrowMissingComponent(const std::string& templateName, const std::string& type) {
    throw Runtime::InvalidOperationException("The root of template '" + templateName + "' has no " + type);
}

}  // namespace Platform::Engine

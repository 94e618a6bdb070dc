/*
 * Runs the game one frame at a time and carries components from waking to destruction. Step moves
 * a stage marker through the phases, and NextOccurrence compares against that marker to decide
 * whether a new wait still fits in this frame. Live components sit in one flat list, which the
 * start and update passes walk by index while hooks add to it or blank its slots. Destroy only
 * queues a handle; the queue is worked off at the end of the frame by DestroyNow, which runs the
 * hooks, expires the handles and then frees the memory, in that order.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/engine/StandardErrorLogSink.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Engine {

namespace {

// The one global of the project; see the class comment.
Engine* current = nullptr;

}  // namespace

// The log keeps a reference to the clocks, so time has to be declared before it in the class. When
// the check throws, current still points at the earlier engine, because the destructor of a
// half-built engine does not run.
Engine::Engine(EngineSettings settings) : log(time), updateStream(log), fixedStepStream(log) {
    if (current != nullptr) {
        throw Runtime::InvalidOperationException("Another engine exists; destroy it before creating a new one");
    }
    if (settings.LogToStandardError) log.AddSink(std::make_shared<StandardErrorLogSink>());
    current = this;
}

Engine::~Engine() {
    tearingDown = true;
    // The scene goes first, with its hooks, while the engine is still current
    // and its log works; then every wait still pending is abandoned, which
    // tears down the tasks and routines suspended on them.
    while (!roots.Empty()) DestroyNow(roots.At(0));
    ProcessPendingDestroys();
    // Tearing down a waiter can queue another wait, so the loop repeats until a full pass finds
    // nothing. Attachments are released only once the queues are empty, and then the queues are
    // checked again, since their destructors may schedule work too.
    for (bool any = true; any;) {
        any = false;
        for (auto& queue : queues) {
            if (!queue.Empty()) {
                any = true;
                queue.AbandonAll();
            }
        }
        if (!any && !attachments.empty()) {
            // Moved to a local first, so a destructor that looks up or adds an attachment meets a
            // valid, empty map rather than one being cleared.
            auto leaving = std::move(attachments);
            attachments.clear();
            leaving.clear();
            any = true;
        }
    }
    current = nullptr;
}

Engine* Engine::Current() {
    return current;
}

Engine& Engine::RequireCurrent() {
    if (current == nullptr) throw Runtime::InvalidOperationException("No engine exists");
    return *current;
}

std::optional<FramePhase> Engine::CurrentPhase() const {
    // The stages from Update to LastPostLateUpdate carry the numbers of their phases. Input is -1
    // and therefore yields no phase.
    const int index = static_cast<int>(stage);
    if (index < 0 || index >= FramePhaseCount) return std::nullopt;
    return static_cast<FramePhase>(index);
}

void Engine::Step(float deltaSeconds) {
    if (stage != Stage::BetweenFrames) throw Runtime::InvalidOperationException("Engine::Step is not re-entrant");
    // Checked before the clocks move, so a refused call leaves time and the frame count as they
    // were.
    if (!std::isfinite(deltaSeconds) || deltaSeconds < 0) {
        throw Runtime::ArgumentOutOfRangeException("The frame time must be a finite number of at least 0 seconds");
    }
    // Puts the stage back even when something below throws; otherwise every later Step would be
    // refused as re-entrant.
    struct StageReset {
        Stage& stage;
        ~StageReset() { stage = Stage::BetweenFrames; }
    } reset{stage};

    time.BeginFrame(deltaSeconds);
    const std::int64_t frame = time.FrameCount();

    stage = Stage::Input;
    RunHook(inputHook);
    mainThread->Drain(log);
    // The stage is still Input here, so a fixed step that waits for the update phase is served in
    // this same frame.
    for (int steps = time.TakeFixedSteps(); steps > 0; --steps) fixedStepStream.Publish();

    stage = Stage::Update;
    RunStarts();
    RunUpdates(false);
    updateStream.Publish();
    queues[static_cast<int>(FramePhase::Update)].Drain(frame, time, log);

    stage = Stage::LateUpdate;
    RunUpdates(true);
    queues[static_cast<int>(FramePhase::LateUpdate)].Drain(frame, time, log);

    stage = Stage::PostLateUpdate;
    queues[static_cast<int>(FramePhase::PostLateUpdate)].Drain(frame, time, log);

    stage = Stage::LastPostLateUpdate;
    queues[static_cast<int>(FramePhase::LastPostLateUpdate)].Drain(frame, time, log);
    // Runs before the stage moves on to Render. A wait begun by a destroy hook falls in the next
    // frame whichever phase it asks for.
    ProcessPendingDestroys();

    stage = Stage::Render;
    RunHook(renderHook);
}

void Engine::RunHook(const std::function<void()>& hook) {
    if (!hook) return;
    try {
        hook();
    } catch (...) {
        log.Unhandled(std::current_exception());
    }
}

// The comparison is strict, so a phase that is already running counts as passed. During LateUpdate
// (1) of frame 10, PostLateUpdate (2) gives 10, while LateUpdate and Update (0) give 11.
// BetweenFrames has the highest number, so from there the answer is the next frame.
std::int64_t Engine::NextOccurrence(FramePhase phase) const {
    const std::int64_t frame = time.FrameCount();
    return static_cast<int>(phase) > static_cast<int>(stage) ? frame : frame + 1;
}

void Engine::Schedule(FrameWaiter& waiter, FramePhase phase) {
    queues[static_cast<int>(phase)].Add(waiter, NextOccurrence(phase));
}

void Engine::ScheduleAt(FrameWaiter& waiter, FramePhase phase, std::int64_t firstFrame) {
    queues[static_cast<int>(phase)].Add(waiter, std::max(firstFrame, NextOccurrence(phase)));
}

std::size_t Engine::WaiterCount(FramePhase phase) const {
    return queues[static_cast<int>(phase)].Count();
}

// --- Components ---

template <class Hook>
void Engine::Invoke(Component& component, Hook hook) {
    try {
        (component.*hook)();
    } catch (...) {
        log.Unhandled(std::current_exception(), &component);
    }
}

void Engine::Awaken(Component& component) {
    if (component.awoken || component.destroyed) return;
    // Set before the hook, so activation triggered from within Awake cannot run it twice. An Awake
    // that throws still counts, and OnDestroy will follow later.
    component.awoken = true;
    Invoke(component, &Component::Awake);
}

// All bookkeeping is done before OnEnable, because that hook may disable the component at once and
// Quiesce then needs a valid slot and count.
void Engine::Enliven(Component& component) {
    if (component.live || component.destroyed) return;
    component.live = true;
    component.updateSlot = liveComponents.size();
    liveComponents.push_back(&component);
    if (!component.started) {
        // Enabled during the update phase of frame 7, a component starts in frame 8; enabled from
        // the input hook of frame 7, it starts in 7. pendingStarts counts the live components that
        // have not started.
        component.startFrame = NextOccurrence(FramePhase::Update);
        ++pendingStarts;
    }
    Invoke(component, &Component::OnEnable);
}

void Engine::Quiesce(Component& component) {
    if (!component.live) return;
    component.live = false;
    // The slot is blanked, not erased, so the indexes of a running pass and the updateSlot of
    // other components stay right.
    liveComponents[component.updateSlot] = nullptr;
    ++deadSlots;
    if (!component.started) --pendingStarts;
    Invoke(component, &Component::OnDisable);
    // A pass at every removal would make deactivating or destroying many
    // components quadratic; the empty slots wait until they are half the
    // list (or the end of the next pass over it), which the passes skip.
    if (deadSlots * 2 >= liveComponents.size()) CompactLive();
}

void Engine::RunStarts() {
    if (pendingStarts == 0) return;
    const std::int64_t frame = time.FrameCount();
    ++iterating;
    // The end is fixed up front, so components enabled by a Start hook are not visited in this
    // pass.
    const std::size_t end = liveComponents.size();
    for (std::size_t i = 0; i < end && pendingStarts > 0; ++i) {
        Component* component = liveComponents[i];
        if (component == nullptr || component->started || component->startFrame > frame) continue;
        // Marked and counted before the hook: if Start disables its own component, Quiesce sees it
        // as started and does not lower pendingStarts a second time.
        component->started = true;
        --pendingStarts;
        Invoke(*component, &Component::Start);
    }
    --iterating;
    CompactLive();
}

void Engine::RunUpdates(bool late) {
    ++iterating;
    const std::size_t end = liveComponents.size();
    for (std::size_t i = 0; i < end; ++i) {
        // Read afresh each round, since a hook may grow the list and move its storage, or blank a
        // slot further on.
        Component* component = liveComponents[i];
        if (component == nullptr || !component->started) continue;
        Invoke(*component, late ? &Component::LateUpdate : &Component::Update);
    }
    --iterating;
    CompactLive();
}

// Slides the survivors down in order, which keeps the order of enabling: [A, null, B] becomes [A,
// B] with slots 0 and 1. Each updateSlot must be rewritten, as Quiesce blanks whatever slot it
// names.
void Engine::CompactLive() {
    if (iterating > 0 || deadSlots == 0) return;
    std::size_t kept = 0;
    for (Component* component : liveComponents) {
        if (component == nullptr) continue;
        component->updateSlot = kept;
        liveComponents[kept++] = component;
    }
    liveComponents.resize(kept);
    deadSlots = 0;
}

// --- Scene tree ---

GameObject& Engine::CreateGameObject(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name), parent));
    GameObject& created = *object;
    if (parent != nullptr) {
        parent->children.PushBack(std::move(object));
    } else {
        roots.PushBack(std::move(object));
    }
    return created;
}

std::vector<GameObject*> Engine::RootObjects() const {
    std::vector<GameObject*> result;
    result.reserve(roots.Size());
    for (const auto& root : roots) result.push_back(root.get());
    return result;
}

void Engine::Destroy(GameObject& object) {
    if (object.destroying) return;
    // A handle is queued, not a pointer, so a target that is requested twice or destroyed earlier
    // reads as absent when its turn comes.
    pendingDestroys.push_back({Handle<GameObject>(object), {}});
}

void Engine::Destroy(Component& component) {
    if (component.destroyed) return;
    pendingDestroys.push_back({{}, Handle<Component>(component)});
}

void Engine::DestroyImmediate(GameObject& object) {
    DestroyNow(object);
}

void Engine::DestroyImmediate(Component& component) {
    DestroyNow(component);
}

void Engine::ProcessPendingDestroys() {
    while (!pendingDestroys.empty()) {
        // Hooks may request more destroys while the batch is walked. Those land in the other
        // vector and are handled by the next round of the loop.
        destroyBatch.swap(pendingDestroys);
        for (auto& pending : destroyBatch) {
            if (GameObject* object = pending.object.Get()) {
                DestroyNow(*object);
            } else if (Component* component = pending.component.Get()) {
                DestroyNow(*component);
            }
        }
        destroyBatch.clear();
    }
}

// The flag comes first, so a hook that destroys the same object again returns at once. Hooks run
// while the subtree is still linked and its handles still resolve; only then do the anchors
// expire. The memory is freed last, when owned leaves scope.
void Engine::DestroyNow(GameObject& object) {
    if (object.destroying) return;
    object.destroying = true;
    if (object.activeInHierarchy) object.PropagateActive(false);
    object.StopRoutines(nullptr);
    CallDestroyHooks(object);
    ExpireSubtree(object);
    std::unique_ptr<GameObject> owned =
        object.parent != nullptr ? object.parent->DetachChild(object) : roots.Remove(object);
}

void Engine::CallDestroyHooks(GameObject& object) {
    // Indexed with a live size, because OnDestroy may add to the list. An object's own components
    // go before its children.
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        if (component.destroyed) continue;
        Quiesce(component);
        component.destroyed = true;
        if (component.awoken) Invoke(component, &Component::OnDestroy);
    }
    for (std::size_t i = 0; i < object.children.Size(); ++i) {
        GameObject& child = object.children.At(i);
        child.destroying = true;
        child.StopRoutines(nullptr);
        CallDestroyHooks(child);
    }
}

void Engine::ExpireSubtree(GameObject& object) {
    object.ExpireAnchor();
    for (auto& component : object.components) component->ExpireAnchor();
    for (auto& child : object.children) ExpireSubtree(*child);
}

void Engine::DestroyNow(Component& component) {
    if (component.destroyed) return;
    GameObject& object = *component.owner;
    Quiesce(component);
    object.StopRoutines(&component);
    component.destroyed = true;
    if (component.awoken) Invoke(component, &Component::OnDestroy);
    component.ExpireAnchor();
    // Searched only after the hooks, which may have changed the list and shifted positions.
    auto found = std::find_if(object.components.begin(), object.components.end(),
                              [&](const auto& owned) { return owned.get() == &component; });
    if (found != object.components.end()) {
        // Taken out before the erase, so the component's destructor runs when the list is already
        // consistent.
        std::unique_ptr<Component> owned = std::move(*found);
        object.components.erase(found);
    }
}

}  // namespace Platform::Engine

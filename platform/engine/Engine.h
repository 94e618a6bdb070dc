#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/EngineTime.h"
#include "platform/engine/FramePhase.h"
#include "platform/engine/FrameWaiter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/UpdateStream.h"
#include "platform/reactive/IObservable.h"
#include "platform/runtime/IDisposable.h"

namespace Platform::Engine {

struct EngineSettings {
    // Adds a StandardErrorLogSink to the log at construction.
    bool LogToStandardError = true;
};

// The engine: it owns the frame loop, the clocks, the log, the scene tree and
// the queues of work waiting for a phase. Step(delta) runs one frame:
//   1. the clocks advance (frame count, scaled and unscaled delta and time);
//   2. the input hook, then the work other threads posted to the main
//      thread (MainThread()), then the fixed steps the frame completes
//      (EveryFixedStep(); see EngineTime's fixed steps);
//   3. update phase: Start of the components due to start, then Update of
//      every started enabled component (in the order they were enabled), then
//      the per-frame update stream, then the update queue (task continuations,
//      delays, per-frame polls and routine steps, in the order they began to
//      wait);
//   4. late update phase: LateUpdate of the components, then its queue;
//   5. post-late-update phase: its queue;
//   6. last post-late-update phase (end of frame): its queue, then the
//      destroys requested during the frame;
//   7. the render hook.
// Work that waits for a phase from inside that phase, or from later in the
// frame, waits for that phase of the next frame; from earlier in the frame
// (or from the input hook) it runs in the same frame. Between frames every
// wait is for the next Step.
//
// At most one engine exists at a time and it is the current one from
// construction to destruction: Engine::Current() is how tasks, components and
// the platform stand-ins reach it, and it is the only global state of the
// project. A test creates a fresh engine for each case.
class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that exists, or null.
    static Engine* Current();
    // Throws InvalidOperationException when there is none.
    static Engine& RequireCurrent();

    // Runs one frame of deltaSeconds (>= 0 and finite; otherwise
    // ArgumentOutOfRangeException). Not re-entrant.
    void Step(float deltaSeconds);
    bool IsStepping() const { return stage != Stage::BetweenFrames; }
    // The phase being run, if any.
    std::optional<FramePhase> CurrentPhase() const;

    EngineTime& Time() { return time; }
    const EngineTime& Time() const { return time; }
    EngineLog& Log() { return log; }

    // One value per frame in the update phase; see UpdateStream.
    Reactive::IObservable<Runtime::Unit>& EveryUpdate() { return updateStream; }
    // One value per fixed step of game time (EngineTime::FixedDeltaTime),
    // before the frame's update phase: none, one or several in a frame. The
    // same error rule as EveryUpdate.
    Reactive::IObservable<Runtime::Unit>& EveryFixedStep() { return fixedStepStream; }

    // Where other threads hand work to the main thread; drained once per
    // frame after the input hook. Shared, so a thread may keep it.
    const std::shared_ptr<MainThreadQueue>& MainThread() const { return mainThread; }

    // Input and rendering belong to the back ends (headless or desktop); the
    // engine calls them at the start and the end of each frame. Errors they
    // throw are logged as unhandled.
    void SetInputHook(std::function<void()> hook) { inputHook = std::move(hook); }
    void SetRenderHook(std::function<void()> hook) { renderHook = std::move(hook); }

    // --- Waiting for phases ---
    // The frame whose `phase` is the next one to come.
    std::int64_t NextOccurrence(FramePhase phase) const;
    // Waits for the next occurrence of the phase.
    void Schedule(FrameWaiter& waiter, FramePhase phase);
    // Waits for the phase of `firstFrame`, or its next occurrence if that has
    // passed.
    void ScheduleAt(FrameWaiter& waiter, FramePhase phase, std::int64_t firstFrame);
    std::size_t WaiterCount(FramePhase phase) const;

    // --- Scene tree ---
    // A new active object: a root, or the last child of parent.
    GameObject& CreateGameObject(std::string name, GameObject* parent = nullptr);
    std::vector<GameObject*> RootObjects() const;
    // The roots without a copy, for per-frame walks; index by a live count, as
    // a walk may add roots.
    std::size_t RootCount() const { return roots.Size(); }
    GameObject& Root(std::size_t index) const { return roots.At(index); }
    // Takes effect at the end of the current frame (between frames: at the end
    // of the next one). Until then the target keeps running and is present.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Takes effect now. Not for use on an object or component from inside its
    // own hooks or routines; use Destroy there.
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);

    // --- Attachments ---
    // Platform stand-ins that live as long as the engine (the crash reporter,
    // later the data folder and preferences) hang here by type, so they need
    // no global state of their own.
    template <class T>
    void Attach(std::shared_ptr<T> attachment) {
        attachments[std::type_index(typeid(T))] = std::move(attachment);
    }
    template <class T>
    T* Find() const {
        auto found = attachments.find(std::type_index(typeid(T)));
        return found == attachments.end() ? nullptr : static_cast<T*>(found->second.get());
    }
    template <class T>
    T& FindOrAttach() {
        if (T* found = Find<T>()) return *found;
        auto created = std::make_shared<T>();
        T& result = *created;
        Attach<T>(std::move(created));
        return result;
    }

private:
    friend class GameObject;
    friend class Component;
    friend class RoutineRunner;

    // Where the frame is; phases keep their FramePhase order.
    enum class Stage : int {
        Input = -1,
        Update = 0,
        LateUpdate = 1,
        PostLateUpdate = 2,
        LastPostLateUpdate = 3,
        Render = 4,
        BetweenFrames = 5
    };

    struct PendingDestroy {
        Handle<GameObject> object;
        Handle<Component> component;
    };

    // Lifecycle, called by GameObject.
    void Awaken(Component& component);
    void Enliven(Component& component);
    void Quiesce(Component& component);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void CallDestroyHooks(GameObject& object);
    void ExpireSubtree(GameObject& object);

    void RunStarts();
    void RunUpdates(bool late);
    void CompactLive();
    void ProcessPendingDestroys();
    void RunHook(const std::function<void()>& hook);
    template <class Hook>
    void Invoke(Component& component, Hook hook);

    EngineTime time;
    EngineLog log;
    UpdateStream updateStream;
    UpdateStream fixedStepStream;
    std::shared_ptr<MainThreadQueue> mainThread = std::make_shared<MainThreadQueue>();
    Stage stage = Stage::BetweenFrames;
    PhaseQueue queues[FramePhaseCount];
    std::function<void()> inputHook;
    std::function<void()> renderHook;

    GameObjectList roots;
    std::vector<Component*> liveComponents;  // null slots are removed components
    std::size_t deadSlots = 0;
    int iterating = 0;
    std::size_t pendingStarts = 0;
    std::vector<PendingDestroy> pendingDestroys;
    std::vector<PendingDestroy> destroyBatch;
    bool tearingDown = false;

    std::unordered_map<std::type_index, std::shared_ptr<void>> attachments;
};

}  // namespace Platform::Engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/EngineObject.h"
#include "platform/engine/IncludeInactive.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

// Game objects and component hooks:
// A `GameObject` owns its components and children; roots belong to the engine.
// Hooks: `Awake` (once, when first active in the hierarchy, enabled or not),
// `OnEnable`, `Start` (once, at the start of the update phase of the first frame
// that begins after the component was first enabled, before any `Update` of that
// frame), `Update`, `LateUpdate`, `OnDisable` (also before destroy), `OnDestroy`
// (if it was awoken). Activation runs parent before children. `Destroy` takes
// effect at the end of the frame (the target runs until then);
// `DestroyImmediate` at once. An error from any hook is logged as unhandled and
// the frame goes on. References between scene objects are `Handle<T>`: they read
// as absent once the target is destroyed and compare equal when both are
// absent; lookups (`GetComponent<T>`, `GetComponentInChildren<T>`,
// `GetComponentsInChildren<T>`, `GetComponentInParent<T>`) take classes or
// interfaces (a dynamic cast from the `Runtime::Object` root).

namespace Platform::Engine {

class Engine;
class GameObject;

// A behaviour attached to a game object, which owns it (GameObject::
// AddComponent). Its hooks, in the order the engine calls them:
// - Awake: once, when the object is first active in the hierarchy (at
//   AddComponent when it already is), whether or not the component is enabled;
// - OnEnable: each time the component becomes enabled while its object is
//   active in the hierarchy (just after Awake the first time);
// - Start: once, at the start of the update phase of the first frame that
//   begins after it was first enabled (a component enabled during a frame's
//   update phase or later starts in the next frame), before any Update of
//   that frame;
// - Update and LateUpdate: every frame while enabled, from the frame of Start;
// - OnDisable: when it stops being enabled in an active hierarchy, also on
//   destruction;
// - OnDestroy: when it is destroyed, if it had been awoken.
// An error thrown by a hook is written to the engine's log as unhandled and
// does not stop the frame. The constructor runs before the component is
// attached: do set-up that needs the object in Awake.
class Component : public EngineObject {
public:
    ~Component() override = default;

    GameObject& GetGameObject() const { return *owner; }
    Engine& GetEngine() const;
    // The name of the object.
    const std::string& Name() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const { return live; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(IncludeInactive includeInactive = IncludeInactive::No) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(IncludeInactive includeInactive = IncludeInactive::No) const;
    template <class T>
    T* GetComponentInParent(IncludeInactive includeInactive = IncludeInactive::No) const;

    // Flags the engine's per-frame passes keep on the component: a pass that
    // visits every object each frame learns once what a component is to it
    // (each pass has its own bits: the layout bits 0 to 3, the draw list bits
    // 8 to 17) instead of casting it every frame.
    std::uint32_t& PassKinds() const { return passKinds; }

    // Starts a routine owned by this component: its first step runs now. The
    // engine stops it when the object is deactivated or the component is
    // destroyed (not when the component is merely disabled). On an object that
    // is inactive in the hierarchy nothing starts: the error is logged and the
    // handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    // Stops the routines this component started.
    void StopAllRoutines();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Engine;
    friend class GameObject;

    GameObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool live = false;  // enabled in an active hierarchy: in the engine's update list
    bool started = false;
    bool destroyed = false;
    std::int64_t startFrame = 0;
    std::size_t updateSlot = 0;
    mutable std::uint32_t passKinds = 0;
};

}  // namespace Platform::Engine

#include "platform/engine/GameObject.h"

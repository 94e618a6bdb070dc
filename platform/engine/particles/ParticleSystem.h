#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Transform.h"
#include "platform/engine/ui/Vector3.h"
#include "platform/reactive/Event.h"

namespace Platform::Engine {

// Which scale reaches the particles.
enum class ParticleSystemScalingMode {
    Hierarchy,  // the whole chain of parents
    Local,      // the system's own transform only
    Shape,      // the emitter shape only
};

// One hit of a particle on an object.
struct ParticleCollisionEvent {
    Vector3 intersection;
    Handle<GameObject> collider;
};

// A small particle system: particles are emitted at the emitter shape's
// position (in the system's local space), fly in game time for their
// lifetime toward `target` (or stay where they were emitted), and die there.
// A particle that reaches its end while `collisionObject` is set hits that
// object: after the frame's particle update, one collision report per
// object lists the hits, raised on OnParticleCollision.
class ParticleSystem : public Component {
public:
    struct MainModule {
        // The length of one emission cycle, in seconds.
        float duration = 5;
        float startLifetime = 1;
        ParticleSystemScalingMode scalingMode = ParticleSystemScalingMode::Local;
        int maxParticles = 1000;
    };
    struct ShapeModule {
        Vector3 position;
    };

    MainModule main;
    ShapeModule shape;
    // Where particles fly; absent: they stay where they were emitted.
    Handle<Transform> target;
    // The object the arriving particles hit; absent: they just die.
    Handle<GameObject> collisionObject;

    // Emits `count` particles now (beyond maxParticles the rest are dropped).
    void Emit(int count);
    // Live particles.
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    bool IsAlive() const { return !particles.empty(); }
    void Play() { playing = true; }
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    // Removes every live particle without a hit.
    void Clear() { particles.clear(); }

    // Raised once per object hit in a frame; the handler reads the hits with
    // GetCollisionEvents.
    Reactive::Event<GameObject&>& OnParticleCollision() { return collisionRaised; }
    // The hits on `other` of the report being raised, written into `events`
    // (cleared first, storage reused). Returns their number.
    int GetCollisionEvents(GameObject& other, std::vector<ParticleCollisionEvent>& events) const;

    // Reports `hits` of the oldest live particles as hitting `other` now, as
    // if they had arrived there; they die. Returns the number reported.
    int ReportCollision(GameObject& other, int hits);

    // Advances every particle by `deltaSeconds`; Update calls it with the
    // frame's game time.
    void Simulate(float deltaSeconds);

protected:
    void Update() override;

private:
    struct Particle {
        Vector3 start;
        float age = 0;
    };

    Vector3 EmitterPosition() const;
    void Raise(GameObject& other, const std::vector<Vector3>& points);

    std::vector<Particle> particles;
    bool playing = false;
    // The report being raised.
    const GameObject* reportTarget = nullptr;
    const std::vector<Vector3>* reportPoints = nullptr;
    std::vector<Vector3> arrivals;
    Reactive::Event<GameObject&> collisionRaised;
};

}  // namespace Platform::Engine

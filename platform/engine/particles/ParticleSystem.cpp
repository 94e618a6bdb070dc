/*
 * Ages particles and turns those whose lifetime has run out into collision reports. Simulate, run
 * by Update, gathers the end points, while ReportCollision takes the oldest particles on request;
 * both go through Raise, which exposes the points to GetCollisionEvents while the handlers run.
 * Positions in flight are not computed: a particle holds just its start and its age.
 */
#include "platform/engine/particles/ParticleSystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace Platform::Engine {

Vector3 ParticleSystem::EmitterPosition() const {
    if (auto* transform = GetComponent<Transform>()) return transform->TransformPoint(shape.position);
    return shape.position;
}

void ParticleSystem::Emit(int count) {
    const int room = std::max(0, main.maxParticles - ParticleCount());
    // With maxParticles 1000 and 990 alive, a request for 50 emits 10; a negative count emits
    // none.
    const int emitted = std::clamp(count, 0, room);
    const Vector3 at = EmitterPosition();
    for (int i = 0; i < emitted; ++i) particles.push_back(Particle{at, 0});
}

int ParticleSystem::GetCollisionEvents(GameObject& other, std::vector<ParticleCollisionEvent>& events) const {
    events.clear();
    if (reportTarget != &other || reportPoints == nullptr) return 0;
    for (const Vector3& point : *reportPoints)
        events.push_back(ParticleCollisionEvent{point, Handle<GameObject>(other)});
    return static_cast<int>(events.size());
}

int ParticleSystem::ReportCollision(GameObject& other, int hits) {
    const int reported = std::clamp(hits, 0, ParticleCount());
    if (reported == 0) return 0;
    std::vector<Vector3> points;
    points.reserve(static_cast<std::size_t>(reported));
    const Vector3 at = target ? target->Position() : EmitterPosition();
    for (int i = 0; i < reported; ++i) points.push_back(at);
    // New particles are appended, so the oldest are in front; they go before the event, so
    // handlers see the reduced count.
    particles.erase(particles.begin(), particles.begin() + reported);
    Raise(other, points);
    return reported;
}

void ParticleSystem::Raise(GameObject& other, const std::vector<Vector3>& points) {
    reportTarget = &other;
    reportPoints = &points;
    collisionRaised.Raise(other);
    reportTarget = nullptr;
    reportPoints = nullptr;
}

void ParticleSystem::Simulate(float deltaSeconds) {
    if (particles.empty()) return;
    const float lifetime = main.startLifetime;
    const Vector3 end = target ? target->Position() : Vector3{};
    arrivals.clear();
    std::size_t kept = 0;
    for (Particle& particle : particles) {
        particle.age += deltaSeconds;
        if (particle.age < lifetime) {
            // Survivors slide down over the dead in their old order, which keeps the oldest in
            // front for ReportCollision.
            particles[kept++] = particle;
        } else {
            arrivals.push_back(target ? end : particle.start);
        }
    }
    particles.resize(kept);
    GameObject* hit = collisionObject.Get();
    if (hit != nullptr && !arrivals.empty()) {
        // Copied because a handler that calls Simulate would clear arrivals while reportPoints
        // still refers to the list.
        const std::vector<Vector3> points = arrivals;
        Raise(*hit, points);
    }
}

void ParticleSystem::Update() {
    Simulate(GetEngine().Time().DeltaTime());
}

}  // namespace Platform::Engine

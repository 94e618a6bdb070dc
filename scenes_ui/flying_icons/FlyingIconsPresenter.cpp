/*
 * Turns a burst of units into particles and reports how many units are still in flight. Burst
 * splits the count over a capped number of particles, queues the worth of each in particleWorth
 * and starts Emit to release them. A collision pays the front worth out of totalOutstandingCount,
 * the figure the controller follows, and Emit settles what is left once no particles remain.
 */
#include "scenes_ui/flying_icons/FlyingIconsPresenter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Transform.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::FlyingIcons {

namespace {
using Platform::Engine::Vector3;

float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 WorldPositionOf(const Platform::Engine::Component& component) {
    if (auto* transform = component.GetComponent<Platform::Engine::Transform>()) return transform->Position();
    return Vector3{};
}
}  // namespace

void FlyingIconsPresenter::Awake() {
    canvas = GetComponentInParent<Platform::Engine::Canvas>(Platform::Engine::IncludeInactive::Yes);
    if (particles) {
        collisionRegistration = particles->OnParticleCollision().Add(
            [this](Platform::Engine::GameObject& other) { OnParticleCollision(other); });
    }
}

void FlyingIconsPresenter::OnEnable() {
    if (!controller) throw Platform::Runtime::NullReferenceException("FlyingIconsPresenter has no controller");
    servedController = controller->Value();
    if (!servedController) throw Platform::Runtime::NullReferenceException("No flying icons controller is bound");
    servedController->AddConsumer(*this);
}

void FlyingIconsPresenter::OnDisable() {
    particleWorth.clear();
    // Done while still registered, so a controller that follows this presenter sees the drop and
    // can settle its pending bursts.
    totalOutstandingCount.SetValue(0);
    if (servedController) {
        // Moved out first, so servedController is already null while RemoveConsumer runs, and the
        // local pointer keeps the controller alive through the call.
        std::shared_ptr<IFlyingIconsController> left = std::move(servedController);
        left->RemoveConsumer(*this);
    }
}

void FlyingIconsPresenter::OnDestroy() {
    if (collisionRegistration) collisionRegistration->Dispose();
}

void FlyingIconsPresenter::Burst(Vector3 source, std::int32_t count, std::int32_t overrideMaxParticleCount) {
    Platform::Engine::ParticleSystem& system = *particles;
    // A cap below one particle would leave the burst with no particle to
    // land and its callers waiting for good: one particle carries it all.
    const std::int32_t cap =
        std::max(1, overrideMaxParticleCount > 0 ? overrideMaxParticleCount : maxParticleCountPerBurst);
    // 100 units under a cap of 40 make 40 particles worth 2.5 each; 5 units under the same cap
    // make 5 particles worth 1.
    countPerParticle = cap < count ? static_cast<float>(count) / static_cast<float>(cap) : 1.0f;
    const std::int32_t particleCount = std::max(0, std::min(cap, count));

    system.shape.position = EmitterPosition(source);

    // A duration of 0.5 seconds at 60 frames per second spreads the particles over 30 frames.
    const double emissionFrames =
        std::floor(static_cast<double>(system.main.duration) * GetEngine().Time().TargetFrameRate());
    // An unset frame rate (-1) or a negative duration emits at once.
    const auto frames = static_cast<std::int64_t>(std::clamp(emissionFrames, 0.0, 1.0e9));

    StartRoutine(Emit(frames, particleCount));
    // Stored per particle, so a later burst that overwrites countPerParticle does not change the
    // worth of these.
    for (std::int32_t i = 0; i < particleCount; ++i) particleWorth.push_back(countPerParticle);
    totalOutstandingCount.SetValue(totalOutstandingCount.Value() + static_cast<float>(count));
}

Vector3 FlyingIconsPresenter::EmitterPosition(Vector3 source) const {
    const Platform::Engine::ParticleSystem& system = *particles;
    // In the other scaling modes a plain world-space offset from this object is enough, and
    // neither canvas nor camera is needed.
    if (system.main.scalingMode != Platform::Engine::ParticleSystemScalingMode::Hierarchy) {
        return source - WorldPositionOf(*this);
    }
    // Onto the canvas plane, as the canvas's camera sees the source.
    Platform::Engine::Canvas& onCanvas = *canvas;
    Platform::Engine::Camera& camera = *onCanvas.worldCamera;
    const Vector3 screenPoint = camera.WorldToScreenPoint(source);
    const Platform::Engine::Ray ray = camera.ScreenPointToRay(screenPoint.XY());
    const Vector3 planePoint = WorldPositionOf(onCanvas);
    const Vector3 normal = Vector3::Back();
    const float facing = Dot(ray.direction, normal);
    Vector3 hit = ray.origin;
    // A ray almost parallel to the plane would divide by nearly zero, so its origin stands in for
    // the hit. The sign of the normal cancels out between the two dot products.
    if (std::fabs(facing) > std::numeric_limits<float>::epsilon()) {
        hit = ray.GetPoint(Dot(planePoint - ray.origin, normal) / facing);
    }
    if (auto* transform = system.GetComponent<Platform::Engine::Transform>())
        return transform->InverseTransformPoint(hit);
    return hit;
}

Platform::Engine::Routine FlyingIconsPresenter::Emit(std::int64_t frames, std::int32_t particleCount) {
    // Held by handle: the particle system may go before the routine ends.
    Platform::Engine::Handle<Platform::Engine::ParticleSystem> system = particles;
    // A lone particle goes out at once; in the spread below, 1 / 30 rounds to 0 per frame and it
    // would wait out all the frames.
    if (particleCount == 1) {
        system->Emit(1);
    } else {
        // 70 particles over 30 frames give 2 per frame, and the last Emit sends the other 10. With
        // 20 over 30 the share is 0, so all 20 leave together at the end.
        const std::int64_t perFrame = frames > 0 ? particleCount / frames : 0;
        for (std::int64_t frame = 0; frame < frames; ++frame) {
            if (perFrame > 0) system->Emit(static_cast<int>(perFrame));
            co_yield nullptr;
        }
        system->Emit(static_cast<int>(particleCount - frames * perFrame));
    }
    // A named wait capturing only `this`: a temporary with a capturing
    // lambda in a yield is destroyed twice by g++ 12.
    Platform::Engine::WaitForCondition untilEmpty{[this] { return !particles || particles->ParticleCount() == 0; }};
    co_yield std::move(untilEmpty);
    // Particles that died without a hit have paid nothing yet. Bursts share this queue, so the
    // loop settles every entry in it, not just those of this burst.
    while (!particleWorth.empty()) {
        const float worth = particleWorth.front();
        particleWorth.pop_front();
        PayOut(worth);
    }
}

void FlyingIconsPresenter::OnParticleCollision(Platform::Engine::GameObject& other) {
    const int hits = particles->GetCollisionEvents(other, collisionEvents);
    // One call can stand for several hits. Each takes the oldest entry, whichever particle it was
    // that landed.
    for (int hit = 0; hit < hits; ++hit) {
        if (particleWorth.empty()) {
            GetEngine().Log().Warning("No particle worth to dequeue", this);
            return;
        }
        const float worth = particleWorth.front();
        particleWorth.pop_front();
        PayOut(worth);
    }
}

void FlyingIconsPresenter::PayOut(float worth) {
    // May leave a fraction: 100 less 2.5 is 97.5, which the controller floors to 97.
    totalOutstandingCount.SetValue(totalOutstandingCount.Value() - worth);
}

}  // namespace Halvex::FlyingIcons

// The physics of a late-game night, one frame: 18 monsters (kinematic
// triggers moved by their transforms, as their presenters move them) and 80
// shots (dynamic triggers) crossing them, with the contacts sent to a
// handler on every shot. The goal is well under 1% of a 60 Hz frame.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/physics2d/CircleCollider2D.h"
#include "platform/engine/physics2d/ITriggerHandler2D.h"
#include "platform/engine/physics2d/PhysicsWorld2D.h"
#include "platform/engine/physics2d/Rigidbody2D.h"
#include "platform/engine/ui/Transform.h"

namespace {

using namespace Platform::Engine;

constexpr float Frame = 1.0f / 60;

class CountContacts final : public Component, public ITriggerHandler2D {
public:
    void OnTriggerEnter2D(Collider2D&) override { ++entered; }
    int entered = 0;
};

Transform& Body(Engine& engine, Vector2 at, RigidbodyType2D type, float radius) {
    auto& transform = engine.CreateGameObject("body").AddComponent<Transform>();
    transform.SetLocalPosition({at.x, at.y, 0});
    auto& body = transform.GetGameObject().AddComponent<Rigidbody2D>();
    body.SetBodyType(type);
    body.SetGravityScale(0);
    auto& circle = transform.GetGameObject().AddComponent<CircleCollider2D>();
    circle.SetRadius(radius);
    circle.SetIsTrigger(true);
    return transform;
}

void NightPhysicsFrame(benchmark::State& state) {
    Engine engine(EngineSettings{.LogToStandardError = false});
    PhysicsWorld2D::Of(engine).IgnoreLayerCollision(8, 8);
    std::vector<Transform*> monsters;
    for (int i = 0; i < 18; ++i) {
        monsters.push_back(&Body(engine, {static_cast<float>(i % 9) - 4, 8 + static_cast<float>(i / 9) * 3},
                                 RigidbodyType2D::Kinematic, 0.4f));
    }
    std::vector<Rigidbody2D*> shots;
    for (int i = 0; i < 80; ++i) {
        Transform& shot =
            Body(engine, {static_cast<float>(i % 10) - 5, static_cast<float>(i / 10)}, RigidbodyType2D::Dynamic, 0.12f);
        shot.GetGameObject().GetComponent<CircleCollider2D>()->SetLayer(8);
        shot.GetGameObject().AddComponent<CountContacts>();
        shots.push_back(shot.GetGameObject().GetComponent<Rigidbody2D>());
    }
    int frame = 0;
    for (auto _ : state) {
        // Monsters fall; shots that flew out start again from the bottom.
        for (Transform* monster : monsters) {
            Vector3 at = monster->Position();
            at.y = at.y < 2 ? 14 : at.y - 2.5f * Frame;
            monster->SetPosition(at);
        }
        for (std::size_t i = 0; i < shots.size(); ++i) {
            auto* transform = shots[i]->GetComponent<Transform>();
            if (transform->Position().y > 16) transform->SetPosition({static_cast<float>(i % 10) - 5, 0, 0});
            if (frame == 0) shots[i]->SetVelocity({std::sin(static_cast<float>(i)), 16});
        }
        engine.Step(Frame);
        ++frame;
    }
}
BENCHMARK(NightPhysicsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

#include "game_presentation/defence/AttackProjectilePresenter.h"

#include <cmath>

#include "game/defence/attacks/IAttackTargetPresenter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics2d/Collider2D.h"
#include "platform/engine/ui/Mathf.h"
#include "platform/engine/ui/Transform.h"

namespace Halvex::Cragwight::Attacks {

using Platform::Engine::Transform;
using Platform::Engine::Vector2;

void AttackProjectilePresenter::OnModelChanged(const AttackProjectilePtr& model) {
    projectile = model;
    if (activeSubscription) activeSubscription->Dispose();
    activeSubscription = model->IsActive()->Subscribe([this](bool active) { GetGameObject().SetActive(active); });
    // A shot already back in its pool has just hidden this object.
    if (!IsActiveAndEnabled()) return;

    const Vector2 source = model->SourcePosition();
    const Vector2 velocity = model->Velocity();
    if (auto* transform = GetComponent<Transform>()) {
        transform->SetPosition({source.x, source.y, 0});
        // Up along the flight; no turn for a shot that does not move.
        const Vector2 up = velocity.Normalized();
        const float angle = up == Vector2{} ? 0.0f : std::atan2(-up.x, up.y) * Platform::Engine::Mathf::Rad2Deg;
        transform->SetLocalEulerAngles({0, 0, angle});
    }
    if (Platform::Engine::Rigidbody2D* body = rigidbody2D.Get())
        body->AddForce(velocity * body->Mass(), Platform::Engine::ForceMode2D::Impulse);

    ModelSubscriptions().Add(GetEngine().EveryUpdate().Subscribe([this](Platform::Runtime::Unit) { CheckRange(); }));
}

void AttackProjectilePresenter::CheckRange() {
    if (!projectile) return;
    const std::shared_ptr<IAttackSource> source = projectile->AttackSource();
    const auto* transform = GetComponent<Transform>();
    if (source == nullptr) {
        // Its gun is gone: the shot can hit nothing any more.
        projectile->Dispose();
        return;
    }
    if (transform == nullptr) return;
    if (Vector2::Distance(projectile->SourcePosition(), transform->Position().XY()) > source->Range())
        projectile->Dispose();
}

void AttackProjectilePresenter::OnTriggerEnter2D(Platform::Engine::Collider2D& other) {
    if (!projectile) return;
    const std::shared_ptr<IAttackSource> source = projectile->AttackSource();
    if (source == nullptr) return;
    // Kept: the hit may send this shot back to its pool and clear the field.
    const AttackProjectilePtr shot = projectile;
    if (auto* presenter = other.GetComponent<IAttackTargetPresenter>()) {
        const AttackTargetPtr target = presenter->Target();
        if (target && target->Type() == source->TargetType()) shot->Hit(*target);
        return;
    }
    shot->Dispose();
}

void AttackProjectilePresenter::OnDestroy() {
    if (activeSubscription) activeSubscription->Dispose();
    activeSubscription = nullptr;
}

}  // namespace Halvex::Cragwight::Attacks

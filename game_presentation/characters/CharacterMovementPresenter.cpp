/*
 * Ties a worker's object to its model: each model starts a per-frame follow and restarts the idle
 * bob. The two write to different transforms, the object's own and the bobbing one, so neither
 * undoes the other.
 */
#include "game_presentation/characters/CharacterMovementPresenter.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RandomSource.h"
#include "platform/tweening/Tweens.h"

namespace Halvex::Cragwight::Characters::Presentation {

using Platform::Engine::Transform;
using Platform::Engine::Vector3;

void CharacterMovementPresenter::OnModelChanged(const CharacterPtr& character) {
    // Held weakly: a pooled worker outlives nothing it is shown by.
    std::weak_ptr<ICharacter> followed = character;
    ModelSubscriptions().Add(GetEngine().EveryUpdate().Subscribe([this, followed](Platform::Runtime::Unit) {
        // Once the worker is gone the lock fails and the object keeps its last place.
        if (CharacterPtr live = followed.lock()) Follow(*live);
    }));
    StartIdleTween();
}

void CharacterMovementPresenter::Follow(const ICharacter& character) {
    Transform* transform = GetComponent<Transform>();
    if (transform == nullptr) return;
    const Platform::Engine::Vector2 position = character.Position();
    // Read before the move below, as the old x is the only record of the walking direction.
    const float currentX = transform->Position().x;
    if (currentX != position.x) {
        if (Platform::Engine::SpriteRenderer* sprite = spriteRenderer.Get()) {
            if (auto* spriteTransform = sprite->GetComponent<Transform>()) {
                // Going from x 2 to x 3 gives 2 - 3 = -1, so the sprite is mirrored. Only the
                // sprite's transform is scaled; whatever hangs elsewhere under the object keeps
                // its orientation.
                const float facing = currentX - position.x >= 0 ? 1.0f : -1.0f;
                spriteTransform->SetLocalScale({facing, 1, 1});
            }
        }
    }
    transform->SetPosition({position.x, position.y, 0});
}

void CharacterMovementPresenter::StartIdleTween() {
    if (tween.IsActive()) tween.Complete();
    // Drawn whether or not there is something to bob, so that the art of a
    // template never changes the sequence of draws.
    const float phase = Platform::Engine::RandomSource::Of(GetEngine()).Range(0.0f, idleSettings.Duration);
    Transform* bobbing = idleTransform.Get();
    if (bobbing == nullptr) return;
    if (!idleSettings.FromCurrentValue) {
        Vector3 local = bobbing->LocalPosition();
        // Puts the bob at its authored start, so that a restart in the middle of a cycle does not
        // take the current height as the new start. Only y changes; x and z keep their values.
        local.y = idleSettings.StartValue;
        bobbing->SetLocalPosition(local);
    }
    Platform::Tweening::Tween idle =
        Platform::Tweening::Tweens::LocalMoveYTo(*bobbing, idleSettings.EndValue, idleSettings.Duration);
    idle.SetEase(idleSettings.Ease).SetLoops(idleSettings.Loops, idleSettings.LoopType);
    // Out of phase with the other workers.
    idle.Goto(phase);
    tween = idle;
}

}  // namespace Halvex::Cragwight::Characters::Presentation

#pragma once

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "game/characters/ICharacter.h"
#include "game_presentation/characters/IdleTweenSettings.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Transform.h"
#include "platform/tweening/TweenHandle.h"

namespace Halvex::Cragwight::Characters::Presentation {

// Moves a worker's object to the worker every frame and turns its sprite the
// way it walks (the art faces left: moving right mirrors it; standing still
// keeps the last facing), and bobs `idleTransform` with the idle tween.
//
// Every model it receives, so also every time a pooled worker is shown
// again, restarts the bob at a random point of its cycle: one float drawn
// from the engine's random source, in the order the workers are shown,
// between the simulation's own draws.
class CharacterMovementPresenter final : public ReactiveAssets::ReactiveAssetReferenceComponent<ICharacter> {
public:
    // --- Editor-set fields ---
    Platform::Engine::Handle<Platform::Engine::Transform> idleTransform;
    IdleTweenSettings idleSettings;
    Platform::Engine::Handle<Platform::Engine::SpriteRenderer> spriteRenderer;

    const Platform::Tweening::TweenHandle& IdleTween() const { return tween; }

protected:
    void OnModelChanged(const CharacterPtr& character) override;

private:
    void Follow(const ICharacter& character);
    void StartIdleTween();

    Platform::Tweening::TweenHandle tween;
};

}  // namespace Halvex::Cragwight::Characters::Presentation

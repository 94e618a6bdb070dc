#pragma once

#include <vector>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "game/characters/IMinerCharacter.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Transform.h"
#include "platform/tweening/AnimationCurve.h"
#include "platform/tweening/TweenHandle.h"

namespace Halvex::Cragwight::Characters::Presentation {

// The top presenter of a miner's template: hands the miner to its child
// presenters and swings its tool with the dig. The miner's attack progress
// runs from 0 to 1 towards each hit; the first `recoveryDuration` of it (a
// share of the cycle) brings the tool back from the rock, the rest strikes,
// so the hit lands at the end of the strike. The first swing after a new
// target starts from rest. A new target also eases the tool home over
// recoveryDuration seconds (the same number, read as seconds).
class MinerCharacterPresenter final : public ReactiveAssets::ReactiveAssetReferenceComponent<IMinerCharacter> {
public:
    // --- Editor-set fields ---
    std::vector<Platform::Engine::Handle<ReactiveAssets::ReactiveAssetReferenceComponent<ICharacter>>>
        characterPresenters;
    Platform::Engine::Handle<Platform::Engine::Transform> attackTransform;
    float recoveryDuration = 0.8f;
    float attackDistance = 0.5f;
    // Over 0..1, giving the share of the way.
    Platform::Tweening::AnimationCurve attackCurve = Platform::Tweening::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Platform::Tweening::AnimationCurve recoveryCurve = Platform::Tweening::AnimationCurve::EaseInOut(0, 0, 1, 1);

    // What the swing does at a point of the cycle; every frame calls it with
    // the miner's progress.
    void OnAttackProgressChanged(float progress);

    bool IsFirstAttackSinceTargetChange() const { return isFirstAttackSinceTargetChange; }

protected:
    void OnModelChanged(const MinerCharacterPtr& miner) override;
    void OnModelChangedToNull() override;

private:
    void OnTargetChanged();

    MinerCharacterPtr miner;
    bool isFirstAttackSinceTargetChange = true;
    Platform::Tweening::TweenHandle tween;
};

}  // namespace Halvex::Cragwight::Characters::Presentation

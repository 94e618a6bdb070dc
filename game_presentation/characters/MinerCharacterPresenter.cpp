/*
 * Passes a miner on to the child presenters and swings its tool by the attack progress. Two things
 * move the tool: a tween that returns it to rest when the target changes, and the per-frame swing,
 * which ends that tween as soon as there is progress on a rock.
 */
#include "game_presentation/characters/MinerCharacterPresenter.h"

#include "game/mine/IRock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Mathf.h"
#include "platform/tweening/Tweens.h"

namespace Halvex::Cragwight::Characters::Presentation {

using Platform::Engine::Mathf;
using Platform::Engine::Transform;
using Platform::Engine::Vector3;

void MinerCharacterPresenter::OnModelChanged(const MinerCharacterPtr& model) {
    // Kept so that the swing can look up the current target; released when the model becomes null.
    miner = model;
    for (const auto& presenter : characterPresenters) {
        if (auto* child = presenter.Get()) child->Model()->Set(model);
    }
    ModelSubscriptions().Add(model->TargetRock()->Subscribe([this](const Mine::RockPtr&) { OnTargetChanged(); }));
    std::weak_ptr<IMinerCharacter> followed = model;
    ModelSubscriptions().Add(GetEngine().EveryUpdate().Subscribe([this, followed](Platform::Runtime::Unit) {
        if (MinerCharacterPtr live = followed.lock()) OnAttackProgressChanged(live->AttackProgress()->Value());
    }));
}

void MinerCharacterPresenter::OnTargetChanged() {
    isFirstAttackSinceTargetChange = true;
    // One return at a time: an earlier one would pull against it.
    tween.Kill();
    // Here recoveryDuration is a time in seconds; in the swing the same number is a share of the
    // attack progress. Changing it alters both.
    if (Transform* tool = attackTransform.Get())
        tween = Platform::Tweening::Tweens::LocalMoveTo(*tool, Vector3{}, recoveryDuration);
}

void MinerCharacterPresenter::OnAttackProgressChanged(float progress) {
    // Without progress the tool is left to the return tween.
    if (progress <= 0 || !miner) return;
    const Mine::RockPtr rock = miner->TargetRock()->Value();
    if (!rock) return;
    if (tween.IsActive()) tween.Complete();
    Transform* tool = attackTransform.Get();
    const Transform* own = GetComponent<Transform>();
    if (tool == nullptr || own == nullptr) return;

    const Vector3 rest = own->Position();
    const Mine::Cell cell = rock->Position();
    const Vector3 toRock = Vector3{static_cast<float>(cell.x), static_cast<float>(cell.y), 0} - rest;
    const Vector3 direction = toRock.Normalized();
    // The reach is a fixed distance towards the rock, not the rock's own place. With a miner at
    // (2, 3), a rock at (2, 5) and a distance of 0.5, the tool strikes at (2, 3.5).
    const Vector3 strike = rest + direction * attackDistance;

    Vector3 at;
    // A cycle opens with the recovery from the previous hit, moving from strike back to rest, and
    // then strikes.
    if (progress < recoveryDuration) {
        // After a change of target there is no earlier hit to recover from, so the tool waits at
        // rest.
        if (isFirstAttackSinceTargetChange) {
            tool->SetLocalPosition({});
            return;
        }
        const float weight = Mathf::Clamp01(recoveryCurve.Evaluate(Mathf::Clamp01(progress / recoveryDuration)));
        at = strike + (rest - strike) * weight;
    } else {
        isFirstAttackSinceTargetChange = false;
        // A cycle that is all recovery strikes at once.
        const float strikeShare = 1 - recoveryDuration;
        // Stretches the rest of the cycle to 0..1: with a recovery of 0.25, a progress of 0.625
        // gives 0.375 / 0.75 = 0.5.
        const float t = strikeShare > 0 ? (progress - recoveryDuration) / strikeShare : 1.0f;
        const float weight = Mathf::Clamp01(attackCurve.Evaluate(Mathf::Clamp01(t)));
        at = rest + (strike - rest) * weight;
    }
    // The swing is flat, so the tool keeps its own depth.
    at.z = tool->Position().z;
    tool->SetPosition(at);
}

void MinerCharacterPresenter::OnModelChangedToNull() {
    miner = nullptr;
}

}  // namespace Halvex::Cragwight::Characters::Presentation

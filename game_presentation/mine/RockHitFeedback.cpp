/*
 * Plays particles where the mine's rocks are hit or broken. Receiving a mine subscribes to its
 * destroyed, added and removed streams and to the damage of the rocks already active; a hit or a
 * break then goes through PlayAt, which moves a shared system to the cell and restarts it. The map
 * from rock address to damage subscription ties the steps together: adding fills it, removal and
 * destruction dispose and erase.
 */
#include "game_presentation/mine/RockHitFeedback.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Transform.h"

namespace Halvex::Cragwight::Attacks::Presentation {

void RockHitFeedback::OnModelChanged(const Mine::MineControllerPtr& mine) {
    ModelSubscriptions().Add(mine->OnRockDestroyed()->Subscribe(
        [this](const Mine::RockPtr& rock) { PlayAt(deathParticles.Get(), rock->Position()); }));
    auto rocks = mine->ActiveRocks();
    ModelSubscriptions().Add(rocks->ObserveAdd()->Subscribe(
        [this](const Platform::Reactive::DictionaryAddEvent<Mine::Cell, Mine::RockPtr>& added) {
            OnRockAdded(added.Value);
        }));
    ModelSubscriptions().Add(rocks->ObserveRemove()->Subscribe(
        [this](const Platform::Reactive::DictionaryRemoveEvent<Mine::Cell, Mine::RockPtr>& removed) {
            OnRockRemoved(removed.Value);
        }));
    // The observers above report later changes; rocks that are already active are followed here.
    for (const Mine::RockPtr& rock : rocks->Values()) OnRockAdded(rock);
}

void RockHitFeedback::OnRockAdded(const Mine::RockPtr& rock) {
    if (!rock) return;
    // The callback lives in the rock's own damage stream, so it holds the rock weakly: a shared
    // pointer there could keep the rock alive through itself.
    std::weak_ptr<Mine::IRock> weak = rock;
    Platform::Reactive::DisposablePtr subscription = rock->Health()->OnDamaged()->Subscribe([this, weak] {
        if (Mine::RockPtr live = weak.lock()) PlayAt(hitParticles.Get(), live->Position());
    });
    // try_emplace receives a copy, so for a key already present the new subscription is still
    // intact and can replace the old one below.
    auto [entry, inserted] = hitSubscriptions.try_emplace(rock.get(), subscription);
    if (!inserted) {
        entry->second->Dispose();
        entry->second = std::move(subscription);
    }
}

void RockHitFeedback::OnRockRemoved(const Mine::RockPtr& rock) {
    // Null rocks are never stored, so a null ends here as not found.
    auto found = hitSubscriptions.find(rock.get());
    if (found == hitSubscriptions.end()) return;
    found->second->Dispose();
    hitSubscriptions.erase(found);
}

void RockHitFeedback::OnDestroy() {
    // The rocks outlive the scene: their damage streams must not call a
    // destroyed component.
    for (auto& [rock, subscription] : hitSubscriptions) subscription->Dispose();
    hitSubscriptions.clear();
}

void RockHitFeedback::PlayAt(Platform::Engine::ParticleSystem* particles, Mine::Cell cell) {
    if (particles == nullptr) return;
    if (auto* transform = particles->GetComponent<Platform::Engine::Transform>()) {
        // Only x and y follow the cell: a system at depth -2 sent to cell (3, 5) ends at (3, 5,
        // -2).
        const float z = transform->Position().z;
        transform->SetPosition({static_cast<float>(cell.x), static_cast<float>(cell.y), z});
    }
    particles->Clear();
    particles->Play();
    // A few grains that live for the system's lifetime, so the hit shows.
    particles->Emit(BurstSize);
}

}  // namespace Halvex::Cragwight::Attacks::Presentation

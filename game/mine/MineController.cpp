/*
 * Builds a grid of rocks from a level's config and then keeps it up to date through callbacks.
 * Initialize hooks up level resets and the beetle's death; Generate gives each placed rock a
 * subscription that leads its death to OnRockDeath, which can open the cell and drop a gem. Gems
 * are watched in a similar way and leave their list when they turn inactive. Attackable rocks and
 * visibility are worked out from activeRocks at the moment a cell opens, so activeRocks must be
 * changed first.
 */
#include "game/mine/MineController.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <utility>

#include "core/extensions/ArrayExtensions.h"
#include "game/defence/health/HealthControllerExtensions.h"
#include "game/ids/ActionQueuePriorities.h"
#include "game/levels/ILevelControllerExtensions.h"
#include "platform/engine/RandomSource.h"
#include "platform/reactive/Observable.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Mine {

using Platform::Reactive::DisposablePtr;

MineController::MineController(std::shared_ptr<RockFactory> rockFactory, std::shared_ptr<const RockConfig> neutralRock,
                               std::shared_ptr<GemFactory> collectibleGemFactory,
                               Levels::LevelControllerPtr levelController,
                               CrystalBeetleControllerPtr crystalBeetleController,
                               std::shared_ptr<ActionQueues::IActionQueue> presenterActionQueue)
    : collectibleGemFactory(std::move(collectibleGemFactory)),
      levelController(std::move(levelController)),
      crystalBeetleController(std::move(crystalBeetleController)),
      rockFactory(std::move(rockFactory)),
      presenterActionQueue(std::move(presenterActionQueue)),
      neutralRock(std::move(neutralRock)) {
    if (!this->rockFactory) throw Platform::Runtime::ArgumentNullException("rockFactory");
    if (!this->neutralRock) throw Platform::Runtime::ArgumentNullException("neutralRock");
    if (!this->collectibleGemFactory) throw Platform::Runtime::ArgumentNullException("collectibleGemFactory");
    if (!this->levelController) throw Platform::Runtime::ArgumentNullException("levelController");
    if (!this->crystalBeetleController) throw Platform::Runtime::ArgumentNullException("crystalBeetleController");
    if (!this->presenterActionQueue) throw Platform::Runtime::ArgumentNullException("presenterActionQueue");
}

void MineController::Initialize() {
    disposables.Add(levelController->OnResetLevel()->Subscribe([this](int) {
        // The queue runs the regeneration after this frame's late update; a
        // mine gone by then has nothing to regenerate.
        std::weak_ptr<MineController> weak = weak_from_this();
        presenterActionQueue
            ->Enqueue(
                [weak] {
                    // The current level is looked up when the action runs, not when it is queued.
                    if (auto mine = weak.lock()) {
                        mine->Generate(
                            Levels::ILevelControllerExtensions::GetCurrentLevelConfig(*mine->levelController).Mine);
                    }
                },
                ActionQueuePriorities::LevelTransition::MineReset)
            .Forget();
    }));
    disposables.Add(
        Health::HealthControllerExtensions::IsDead(*crystalBeetleController->Health())->Subscribe([this](bool dead) {
            if (dead) OnCrystalBeetleDeath();
        }));
    const auto& levels = levelController->Config()->Levels;
    Generate(ArrayExtensions::GetClamped(levels, levelController->Level()->Value()).Mine);
}

// Cuts the subscriptions only: rocks and gems still in the mine are not given back to their pools
// here.
void MineController::Dispose() {
    disposables.Clear();
    rockDeathSubscriptions.Clear();
    for (const auto& entry : gemDeathSubscriptions) entry.second->Dispose();
    gemDeathSubscriptions.Clear();
}

void MineController::Generate(const MineConfig& config) {
    for (const RockPtr& rock : activeRocks->Values()) rock->Dispose();
    // A copy, since a gem that turns inactive in Dispose is removed from activeCollectibleGems by
    // its own subscription while the loop runs.
    const std::vector<CollectibleGemPtr> gems = activeCollectibleGems->Items();
    for (const CollectibleGemPtr& gem : gems) gem->Dispose();

    activeRocks->Clear();
    rockGenerationBuffer.clear();
    rockDeathSubscriptions.Clear();
    visibleNodes.Clear();
    walkableNodes.Clear();
    attackableRocks.Clear();

    for (const auto& entry : gemDeathSubscriptions) entry.second->Dispose();
    gemDeathSubscriptions.Clear();
    activeCollectibleGems->Clear();

    Platform::Runtime::IRandom& random = Platform::Engine::RandomSource::Current();
    for (const MineConfig::RockOccurenceConfig& occurrence : config.RockOccurences) {
        const int count = random.Range(occurrence.CountRange.x, occurrence.CountRange.y);
        std::shared_ptr<const RockConfig> rockConfig = occurrence.RockConfig ? occurrence.RockConfig->Value() : nullptr;
        if (!rockConfig) throw Platform::Runtime::NullReferenceException("A rock occurrence of the mine names no rock");
        for (int i = 0; i < count; ++i) rockGenerationBuffer.push_back(rockFactory->Create(rockConfig));
    }
    // Sides are bounded at load, so the product fits; taken wide all the same.
    const std::int64_t cells = std::int64_t{std::max(config.Size.x, 0)} * std::max(config.Size.y, 0);
    // Neutral rock tops up the grid: 5 by 4 cells with 12 rocks drawn get 8 more. Rocks beyond the
    // grid's size are not cut off but go on into further rows below.
    while (static_cast<std::int64_t>(rockGenerationBuffer.size()) < cells) {
        rockGenerationBuffer.push_back(rockFactory->Create(neutralRock));
    }

    shuffleKeys.clear();
    for (std::size_t i = 0; i < rockGenerationBuffer.size(); ++i) shuffleKeys.push_back(random.Range(0.0f, 1.0f));
    shuffleOrder.resize(rockGenerationBuffer.size());
    std::iota(shuffleOrder.begin(), shuffleOrder.end(), std::size_t{0});
    // Keys 0.7, 0.2 and 0.5 give the order 1, 2, 0. The sort is stable, so equal keys keep buffer
    // order.
    std::stable_sort(shuffleOrder.begin(), shuffleOrder.end(),
                     [this](std::size_t a, std::size_t b) { return shuffleKeys[a] < shuffleKeys[b]; });

    int column = 0;
    int row = 0;
    for (std::size_t index : shuffleOrder) {
        const RockPtr& rock = rockGenerationBuffer[index];
        // With an offset of (-3, -2) and a width of 7, the first rock lies at (-3, -2) and the
        // eighth at (-3, -3).
        const Cell cell{config.PositionOffset.x + column, config.PositionOffset.y - row};
        rock->SetPosition(cell);
        activeRocks->Add(cell, rock);
        // The callback hangs on the rock's own health, so a strong pointer here could keep the
        // rock alive through its own subscription.
        std::weak_ptr<IRock> watched = rock;
        rockDeathSubscriptions.Add(
            Health::HealthControllerExtensions::IsDead(*rock->Health())->Subscribe([this, watched](bool dead) {
                if (!dead) return;
                if (RockPtr alive = watched.lock()) OnRockDeath(alive);
            }));
        ++column;
        if (column >= config.Size.x) {
            column = 0;
            ++row;
        }
    }

    // Opens a shaft at x = 0 down to just above the top row: an offset of -3 opens y = 0, -1 and
    // -2. It has to follow the layout, because AddWalkableNode looks up the rocks in activeRocks.
    for (int y = 0; y > config.PositionOffset.y; --y) AddWalkableNode(Cell{0, y});
    onMineGenerated->OnNext(Platform::Runtime::Unit{});
}

void MineController::AddWalkableNode(Cell cell) {
    walkableNodes.Add(cell);
    for (Cell offset : MineNeighbourOffsets) {
        if (RockPtr rock = RockAt(cell + offset)) attackableRocks.Add(rock);
    }
    AddVisibleNode(cell, 2);
}

// Spreads through active rocks until depth runs out. From a walkable (0, 0) with depth 2 and rocks
// at (0, -1), (0, -2) and (0, -3), this reveals the first two but not the third.
void MineController::AddVisibleNode(Cell cell, int depth) {
    visibleNodes.Add(cell);
    if (depth <= 0) return;
    for (Cell offset : MineNeighbourOffsets) {
        const Cell neighbour = cell + offset;
        if (activeRocks->ContainsKey(neighbour)) AddVisibleNode(neighbour, depth - 1);
    }
}

bool MineController::HasWalkableNeighbour(Cell cell) const {
    for (Cell offset : MineNeighbourOffsets) {
        if (walkableNodes.Contains(cell + offset)) return true;
    }
    return false;
}

void MineController::OnRockDeath(const RockPtr& rock) {
    const Cell cell = rock->Position();
    // A rock that dies again (health falling further below 0) has been
    // handled: it would drop its gem twice and go to its pool twice.
    if (!activeRocks->Remove(cell, rock)) return;
    attackableRocks.Remove(rock);
    // Without a walkable neighbour the cell is left empty but does not become walkable.
    if (HasWalkableNeighbour(cell)) AddWalkableNode(cell);
    if (std::shared_ptr<const CollectibleGemConfig> gem = rock->Config()->Gem()) SpawnCollectibleGem(gem, cell);
    // The gem is already listed when subscribers hear of the rock, and the rock is disposed of
    // only after them, so they can still read its cell and config.
    onRockDestroyed->OnNext(rock);
    rock->Dispose();
}

void MineController::SpawnCollectibleGem(std::shared_ptr<const CollectibleGemConfig> config, Cell cell) {
    CollectibleGemPtr gem = collectibleGemFactory->Create(std::move(config), cell);
    activeCollectibleGems->Add(gem);
    // The raw pointer serves only as a key and is never dereferenced; the weak pointer keeps the
    // subscription from owning the gem.
    const ICollectibleGem* key = gem.get();
    std::weak_ptr<ICollectibleGem> watched = gem;
    DisposablePtr subscription = gem->IsActive()->Subscribe([this, key, watched](bool active) {
        if (active) return;
        DisposablePtr own;
        if (!gemDeathSubscriptions.TryGetValue(key, own)) return;
        // The entry goes first, so a second inactive signal finds nothing; own keeps the
        // subscription alive until it is disposed of.
        gemDeathSubscriptions.Remove(key);
        if (CollectibleGemPtr left = watched.lock()) activeCollectibleGems->Remove(left);
        own->Dispose();
    });
    gemDeathSubscriptions.Set(key, std::move(subscription));
}

void MineController::OnCrystalBeetleDeath() {
    const Cell position = crystalBeetleController->Position();
    const Cell* rewardCell = nullptr;
    Cell candidate;
    for (Cell offset : MineNeighbourOffsets) {
        candidate = position + offset;
        if (walkableNodes.Contains(candidate)) {
            rewardCell = &candidate;
            break;
        }
    }
    if (rewardCell == nullptr) {
        throw Platform::Runtime::InvalidOperationException("No walkable node found for crystal beetle reward");
    }
    SpawnCollectibleGem(crystalBeetleController->GetReward(), *rewardCell);
    // Hits the rock's health directly, because IRock::Damage would pass the hit to a beetle still
    // hiding there. The host's death then runs through OnRockDeath, so it can drop its own gem
    // besides the reward.
    if (RockPtr host = RockAt(position)) host->Health()->Damage(std::numeric_limits<float>::max());
}

}  // namespace Halvex::Cragwight::Mine

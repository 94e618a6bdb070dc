#pragma once

#include <memory>
#include <vector>

#include "core/factories/IFactory.h"
#include "core/lifecycle/IInitializable.h"
#include "game/day_time/IDayTimeController.h"
#include "game/defence/health/IHealthController.h"
#include "game/levels/ILevelController.h"
#include "inventory/collection/IInventoryItemCollection.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveCollection.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "scenes_ui/scene_management/ISceneLoader.h"

namespace Halvex::Cragwight::Levels {

// The level controller. By day it does nothing; when night falls it spawns
// the night's wave; when the player base dies it opens the game-over pop-up;
// a paid level-up raises the level and resets; continuing after a game over
// resets the same level.
//
// A reset, in this order: the level currencies ("currency-1", "currency-3",
// "currency-2") are removed to 0 and the starting inventory is added; the
// monsters alive are killed and the list cleared; Day becomes 1 by day and 0
// by night; HasLost false; then OnResetLevel with the level number. The
// day-time controller answers a reset by starting a new day, so after a reset
// made by night the day counter rises to 1 (on levels with two or more waves)
// before the subscribers that came after it run.
class LevelController final : public ILevelController, public IInitializable, public Platform::Runtime::IDisposable {
public:
    using EnemyFactory = Factories::IFactory<std::string, Platform::Engine::Vector2, Enemies::EnemyPtr>;
    // The player base's health, bound after this controller is made: read at
    // Initialize.
    using PlayerHealthView = Platform::Reactive::ReadOnlyReactivePropertyPtr<Health::HealthControllerPtr>;

    // A saved level below 2 starts at level 1 (a negative one, which only a
    // damaged save holds, is also logged).
    LevelController(std::shared_ptr<const LevelCollectionConfig> config,
                    DayTime::DayTimeControllerPtr dayTimeController, std::shared_ptr<EnemyFactory> enemyFactory,
                    std::shared_ptr<Halvex::Inventory::IInventoryItemCollection> playerInventory,
                    PlayerHealthView playerHealth, std::shared_ptr<SceneManagement::ISceneLoader> gameOverSceneLoader,
                    std::vector<Halvex::Inventory::InventoryItemPtr> startingInventory, int savedLevel);

    const std::shared_ptr<const LevelCollectionConfig>& Config() const override { return config; }
    std::shared_ptr<Platform::Reactive::IReadOnlyReactiveCollection<Enemies::EnemyPtr>> ActiveMonsters()
        const override {
        return activeMonsters;
    }
    const Platform::Reactive::ReadOnlyReactivePropertyPtr<int>& Level() const override { return levelView; }
    const Platform::Reactive::ReadOnlyReactivePropertyPtr<int>& MaxLevel() const override { return maxLevelView; }
    const Platform::Reactive::ReadOnlyReactivePropertyPtr<int>& Day() const override { return dayView; }
    const Platform::Reactive::ReadOnlyReactivePropertyPtr<bool>& CanLevelUp() const override { return canLevelUp; }
    Platform::Reactive::ObservablePtr<int> OnResetLevel() const override { return onResetLevel; }
    const Platform::Reactive::ReadOnlyReactivePropertyPtr<bool>& HasLost() const override { return hasLostView; }

    // Level currencies to 0, the starting inventory, then the day-time,
    // night and base-death subscriptions (the first day signal arrives at
    // once and raises Day to 1 on levels with two or more waves).
    void Initialize() override;
    void Dispose() override;

    bool TryLevelUp() override;
    void OnContinueGameOverClicked() override;
    // The debug menu's reset.
    void DebugLevelReset() { ResetLevel(); }

private:
    void ResetLevelCurrencies();
    void AddStartingInventory();
    void ResetLevel();
    void OnStartDay();
    void OnStartNight();
    void WatchDeath(const Enemies::EnemyPtr& monster);

    std::shared_ptr<DayTime::IDayTimeController> dayTimeController;
    std::shared_ptr<Halvex::Inventory::IInventoryItemCollection> playerInventory;
    std::vector<Halvex::Inventory::InventoryItemPtr> startingInventory;
    std::shared_ptr<const LevelCollectionConfig> config;
    PlayerHealthView playerHealth;
    std::shared_ptr<SceneManagement::ISceneLoader> gameOverSceneLoader;
    std::shared_ptr<EnemyFactory> enemyFactory;
    std::shared_ptr<Platform::Reactive::ReactiveCollection<Enemies::EnemyPtr>> activeMonsters =
        std::make_shared<Platform::Reactive::ReactiveCollection<Enemies::EnemyPtr>>();
    std::shared_ptr<Platform::Reactive::ReactiveProperty<int>> level =
        std::make_shared<Platform::Reactive::ReactiveProperty<int>>(0);
    std::shared_ptr<Platform::Reactive::ReactiveProperty<int>> maxLevel =
        std::make_shared<Platform::Reactive::ReactiveProperty<int>>(0);
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> canLevelUp;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<int>> day =
        std::make_shared<Platform::Reactive::ReactiveProperty<int>>(0);
    std::shared_ptr<Platform::Reactive::Subject<int>> onResetLevel =
        std::make_shared<Platform::Reactive::Subject<int>>();
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> hasLost =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
    Platform::Reactive::CompositeDisposable disposables;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<int> levelView = level;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<int> maxLevelView = maxLevel;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<int> dayView = day;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> hasLostView = hasLost;
};

}  // namespace Halvex::Cragwight::Levels

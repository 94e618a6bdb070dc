/*
 * Drives a level from the day-time signal: day raises the counter, and night spawns the wave and
 * puts each monster under a death watch that takes it out of activeMonsters again. The constructor
 * only checks its parts and sets the starting values; nothing reacts to day, night or the base's
 * death until Initialize has run. Level-up, continuing after a loss and the debug reset all end in
 * ResetLevel, which brings inventory, monsters, day and HasLost back before it announces the
 * level. Every subscription goes into one composite, so Dispose ends them together.
 */
#include "game/levels/controller/LevelController.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "game/defence/health/HealthControllerExtensions.h"
#include "game/ids/ItemIds.h"
#include "game/levels/ILevelControllerExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RandomSource.h"
#include "platform/reactive/Observable.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Saturating.h"

namespace Halvex::Cragwight::Levels {

using Currencies = ItemIds::Currencies;
using Platform::Reactive::DisposablePtr;

namespace {

// Game code names no faucet and no sink.
const Halvex::Inventory::InventoryChangeReason NoReason = std::nullopt;

// Emptied in this order by Initialize and by every reset; a currency left out of this list would
// carry over from one level to the next.
constexpr const char* LevelCurrencies[] = {Currencies::Gold, Currencies::Fuel, Currencies::Gems};

}  // namespace

LevelController::LevelController(std::shared_ptr<const LevelCollectionConfig> config,
                                 DayTime::DayTimeControllerPtr dayTimeController,
                                 std::shared_ptr<EnemyFactory> enemyFactory,
                                 std::shared_ptr<Halvex::Inventory::IInventoryItemCollection> playerInventory,
                                 PlayerHealthView playerHealth,
                                 std::shared_ptr<SceneManagement::ISceneLoader> gameOverSceneLoader,
                                 std::vector<Halvex::Inventory::InventoryItemPtr> startingInventory, int savedLevel)
    : dayTimeController(std::move(dayTimeController)),
      playerInventory(std::move(playerInventory)),
      startingInventory(std::move(startingInventory)),
      config(std::move(config)),
      playerHealth(std::move(playerHealth)),
      gameOverSceneLoader(std::move(gameOverSceneLoader)),
      enemyFactory(std::move(enemyFactory)) {
    // The parameters share the fields' names and have already been moved from, so the checks must
    // go through this->.
    if (!this->config) throw Platform::Runtime::ArgumentNullException("config");
    if (this->config->Levels.empty()) {
        throw Platform::Runtime::ArgumentException("The level collection holds no level");
    }
    if (!this->dayTimeController) throw Platform::Runtime::ArgumentNullException("dayTimeController");
    if (!this->playerInventory) throw Platform::Runtime::ArgumentNullException("playerInventory");
    // Five configured levels give 4. The check for an empty list above keeps this from becoming
    // -1.
    maxLevel->SetValue(static_cast<int>(this->config->Levels.size()) - 1);
    if (savedLevel < 0) {
        if (auto* engine = Platform::Engine::Engine::Current()) {
            engine->Log().Warning("The saved level " + std::to_string(savedLevel) + " is out of range; starting at 1");
        }
    }
    level->SetValue(savedLevel >= 2 ? savedLevel : 1);
    day->SetValue(0);
    // Recomputed whenever the fuel amount emits. The callback asks for the current level's cost
    // each time instead of keeping one, so it follows a level-up, and level must have its starting
    // value before this subscription is made.
    canLevelUp = Platform::Reactive::ToReadOnlyReactiveProperty(
        Platform::Reactive::Select(
            this->playerInventory->GetStackableItemAmount<std::int32_t>(Currencies::Fuel),
            [this](std::int32_t) {
                return this->playerInventory->CanAfford(
                    ILevelControllerExtensions::GetCurrentLevelConfig(*this).Mine.LevelUpCost.Items());
            }),
        false);
}

void LevelController::Initialize() {
    ResetLevelCurrencies();
    AddStartingInventory();
    disposables.Add(dayTimeController->IsDay()->Subscribe([this](bool isDay) {
        if (!isDay) OnStartNight();
    }));
    disposables.Add(dayTimeController->IsDay()->Subscribe([this](bool isDay) {
        if (isDay) OnStartDay();
    }));
    // The view itself may be null or may still hold null; both end in the exception below, so the
    // base health must be bound before Initialize is called.
    Health::HealthControllerPtr health = playerHealth ? playerHealth->Value() : nullptr;
    if (!health) throw Platform::Runtime::NullReferenceException("The level controller has no player base health");
    disposables.Add(Health::HealthControllerExtensions::IsDead(*health)->Subscribe([this](bool dead) {
        // HasLost works as a latch: once it is true, further death signals open no second pop-up,
        // until ResetLevel sets it back to false.
        if (!dead || hasLost->CurrentValue()) return;
        hasLost->SetValue(true);
        if (gameOverSceneLoader) SceneManagement::SceneLoaderExtensions::Load(*gameOverSceneLoader);
    }));
}

// Also ends the watches on monsters still alive. The callbacks hold a bare this, so they must be
// ended before the controller is destroyed.
void LevelController::Dispose() {
    disposables.Clear();
}

bool LevelController::TryLevelUp() {
    const auto& cost = ILevelControllerExtensions::GetCurrentLevelConfig(*this).Mine.LevelUpCost;
    // The removal is both the payment and the test: when it returns false, neither the level nor
    // anything else is changed here.
    if (!playerInventory->Remove(cost.Items(), NoReason)) return false;
    // Added in 64 bits and then clamped, so the largest int stays where it is instead of
    // overflowing. The level rises before the reset so that OnResetLevel carries the new number:
    // from level 3 the subscribers get 4. The reset also wipes what the payment left: with 50 fuel
    // and a cost of 30, the other 20 go too.
    level->SetValue(Platform::Runtime::SaturateToInt32(std::int64_t{level->CurrentValue()} + 1));
    ResetLevel();
    return true;
}

void LevelController::OnContinueGameOverClicked() {
    if (!hasLost->CurrentValue()) {
        throw Platform::Runtime::InvalidOperationException("Cannot continue game over when game is not over");
    }
    if (gameOverSceneLoader) gameOverSceneLoader->Unload();
    ResetLevel();
}

void LevelController::ResetLevelCurrencies() {
    for (const char* currency : LevelCurrencies) {
        // The whole amount held is read and then removed, so 70 becomes 0; other items in the
        // inventory are not touched.
        const std::int32_t amount = playerInventory->GetStackableItemAmount<std::int32_t>(currency)->Value();
        playerInventory->Remove<std::int32_t>(currency, amount, NoReason);
    }
}

void LevelController::AddStartingInventory() {
    // The list is passed without being moved from, because each reset adds it again.
    playerInventory->Add(startingInventory, NoReason);
}

void LevelController::ResetLevel() {
    ResetLevelCurrencies();
    AddStartingInventory();
    // A copy: each death takes its monster out of the list.
    const std::vector<Enemies::EnemyPtr> wave = activeMonsters->Items();
    for (const Enemies::EnemyPtr& monster : wave) {
        // More damage than a monster's health can hold drives it to its death value, so the usual
        // path in WatchDeath removes and disposes it. The Clear below empties whatever that path
        // left in the list.
        monster->HealthController()->Damage(std::numeric_limits<float>::max());
    }
    activeMonsters->Clear();
    // Set outright, because a day already running sends no new signal to count. Like HasLost, it
    // is settled before OnResetLevel fires, so subscribers see the state of the fresh level.
    day->SetValue(dayTimeController->IsDay()->Value() ? 1 : 0);
    hasLost->SetValue(false);
    onResetLevel->OnNext(level->CurrentValue());
}

void LevelController::OnStartDay() {
    const int current = day->CurrentValue();
    // The counter stops at the last day: with a last day of 4 it goes from 3 to 4 and then stays
    // at 4, however many days follow.
    if (current < ILevelControllerExtensions::GetLastDay(*this)) day->SetValue(current + 1);
}

void LevelController::OnStartNight() {
    const NightWaveConfig& wave = ILevelControllerExtensions::GetCurrentNightWave(*this);
    Platform::Runtime::IRandom& random = Platform::Engine::RandomSource::Current();
    for (const EnemySpawnConfig& spawn : wave.EnemySpawns) {
        // A count of 0 or less spawns nothing for this entry.
        for (int i = 0; i < spawn.SpawnCount; ++i) {
            std::shared_ptr<Enemies::EnemyConfig> enemy = spawn.Enemy->Value();
            if (!enemy) {
                throw Platform::Runtime::NullReferenceException("The night wave names a monster asset '" +
                                                                spawn.Enemy->Id + "' that holds no config");
            }
            const float speed = enemy->MovementSpeed;
            // The distance is speed times arrival time: at speed 2 with a range of 3 to 5, y falls
            // between 6 and 10, which takes 3 to 5 time units to cover at that speed. Faster
            // monsters therefore start farther away. Drawing y before x fixes the order in which
            // the random source is used.
            const float y = random.Range(speed * wave.ArrivalTimeRange.x, speed * wave.ArrivalTimeRange.y);
            const float x = random.Range(wave.SpawnXRange.x, wave.SpawnXRange.y);
            Enemies::EnemyPtr monster = enemyFactory->Create(spawn.Enemy->Id, Platform::Engine::Vector2{x, y});
            // Listed before it is watched, so that the death handler finds it in the list.
            activeMonsters->Add(monster);
            WatchDeath(monster);
        }
    }
}

void LevelController::WatchDeath(const Enemies::EnemyPtr& monster) {
    // The subscription ends itself at the first death value; it is reached
    // weakly, as is the monster, so a monster still alive when the run ends
    // is kept by nothing here but the composite.
    auto slot = std::make_shared<std::weak_ptr<Platform::Runtime::IDisposable>>();
    std::weak_ptr<Enemies::IEnemy> watched = monster;
    DisposablePtr subscription = monster->HealthController()->Health()->Subscribe([this, slot, watched](float health) {
        if (health > 0.0f) return;
        // The slot is still empty while Subscribe is running, so a value sent during that call
        // does nothing. Afterwards the lock keeps the subscription alive until the handler
        // returns, even when the composite drops it below.
        DisposablePtr self = slot->lock();
        if (!self) return;
        // Emptied before the removal and disposal, so a further death value arriving from inside
        // them stops at the check above.
        slot->reset();
        if (Enemies::EnemyPtr dead = watched.lock()) {
            activeMonsters->Remove(dead);
            dead->Dispose();
        }
        disposables.Remove(self);
    });
    *slot = subscription;
    disposables.Add(subscription);
}

}  // namespace Halvex::Cragwight::Levels

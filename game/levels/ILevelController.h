#pragma once

#include <memory>

#include "game/defence/enemies/IEnemy.h"
#include "game/levels/LevelCollectionConfig.h"
#include "platform/reactive/IObservable.h"
#include "platform/reactive/IReadOnlyReactiveCollection.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"

namespace Halvex::Cragwight::Levels {

// The progression of a run: the level number, the day counter that picks each
// night's wave, the monsters alive, whether the player base is lost, and the
// level reset that every level-scoped part of the game listens to.
//
// OnResetLevel is raised last in every reset, with the level number; by then
// the level currencies hold the starting inventory, the wave is dead, Day and
// HasLost are reset. Subscribers answer in the order they subscribed.
class ILevelController : public virtual Platform::Runtime::Object {
public:
    ~ILevelController() override = default;

    virtual const std::shared_ptr<const LevelCollectionConfig>& Config() const = 0;
    // The monsters of the current night that are alive.
    virtual std::shared_ptr<Platform::Reactive::IReadOnlyReactiveCollection<Enemies::EnemyPtr>> ActiveMonsters()
        const = 0;
    // At least 1; no upper bound (beyond MaxLevel the last config is used).
    virtual const Platform::Reactive::ReadOnlyReactivePropertyPtr<int>& Level() const = 0;
    // Levels.size() - 1, set once.
    virtual const Platform::Reactive::ReadOnlyReactivePropertyPtr<int>& MaxLevel() const = 0;
    // The index of the next night's wave.
    virtual const Platform::Reactive::ReadOnlyReactivePropertyPtr<int>& Day() const = 0;
    // Whether the inventory can pay the current level's LevelUpCost; it is
    // re-evaluated on each change of "currency-3" only.
    virtual const Platform::Reactive::ReadOnlyReactivePropertyPtr<bool>& CanLevelUp() const = 0;
    virtual Platform::Reactive::ObservablePtr<int> OnResetLevel() const = 0;
    // True from the death of the player base until the next reset.
    virtual const Platform::Reactive::ReadOnlyReactivePropertyPtr<bool>& HasLost() const = 0;

    // Pays the current level's LevelUpCost; when paid, the next level and a
    // reset. A shortfall returns false and changes nothing.
    virtual bool TryLevelUp() = 0;
    // Closes the game-over pop-up and resets the same level;
    // InvalidOperationException "Cannot continue game over when game is not
    // over" while not lost.
    virtual void OnContinueGameOverClicked() = 0;
};

using LevelControllerPtr = std::shared_ptr<ILevelController>;

}  // namespace Halvex::Cragwight::Levels

/*
 * Keeps the level in the save record equal to the level controller's. Initialize subscribes to the
 * level, and each value is written through OnSaveDataChanged; after Dispose the record keeps the
 * last level written.
 */
#include "game/saving/LevelSaveDataController.h"

#include <utility>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Inventory {

LevelSaveDataController::LevelSaveDataController(std::shared_ptr<Levels::LevelSaveData> saveData,
                                                 std::shared_ptr<const Levels::ILevelController> levelController)
    : SaveDataController(std::move(saveData)), levelController(std::move(levelController)) {
    if (!this->levelController) throw Platform::Runtime::ArgumentNullException("levelController");
}

void LevelSaveDataController::Initialize() {
    // The current level comes at once, before the one signal of the
    // initialization.
    disposables.Add(levelController->Level()->Subscribe(
        [this](int level) { OnSaveDataChanged(level, [this](int value) { SaveData().Level = value; }); }));
    SetIsInitialized(true);
}

void LevelSaveDataController::Dispose() {
    SetIsInitialized(false);
    // The callback holds a bare pointer to this controller, so it must be dropped before the
    // controller goes.
    disposables.Clear();
}

}  // namespace Halvex::Cragwight::Inventory

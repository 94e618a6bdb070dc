#pragma once

#include <memory>

#include "core/lifecycle/IInitializable.h"
#include "core/saving/SaveDataController.h"
#include "game/levels/ILevelController.h"
#include "game/save_records/LevelSaveData.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/runtime/IDisposable.h"

namespace Halvex::Cragwight::Inventory {

// Mirrors the level number into its save record: signals once when
// initialized and on every change of the level.
class LevelSaveDataController final : public ::Halvex::Saving::SaveDataController<Levels::LevelSaveData>,
                                      public virtual IInitializable,
                                      public virtual Platform::Runtime::IDisposable {
public:
    LevelSaveDataController(std::shared_ptr<Levels::LevelSaveData> saveData,
                            std::shared_ptr<const Levels::ILevelController> levelController);

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<const Levels::ILevelController> levelController;
    Platform::Reactive::CompositeDisposable disposables;
};

}  // namespace Halvex::Cragwight::Inventory

#pragma once

#include <memory>

#include "core/lifecycle/IInitializable.h"
#include "core/saving/SaveDataController.h"
#include "game/idle_income/IIdleIncomeController.h"
#include "game/save_records/IdleIncomeSaveData.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/runtime/IDisposable.h"

namespace Halvex::Cragwight::IdleIncome {

// Writes every move of the last idle-income claim into its save record and
// signals it (once initialized; the initialization itself signals once).
class IdleIncomeSaveDataController final : public ::Halvex::Saving::SaveDataController<IdleIncomeSaveData>,
                                           public virtual IInitializable,
                                           public virtual Platform::Runtime::IDisposable {
public:
    IdleIncomeSaveDataController(std::shared_ptr<const IIdleIncomeController> idleIncomeController,
                                 std::shared_ptr<IdleIncomeSaveData> saveData);

    void Initialize() override;
    void Dispose() override;

private:
    Platform::Reactive::CompositeDisposable disposables;
    std::shared_ptr<const IIdleIncomeController> idleIncomeController;
};

}  // namespace Halvex::Cragwight::IdleIncome

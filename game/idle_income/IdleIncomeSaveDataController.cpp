/*
 * Mirrors the observed claim time into the save record for as long as the controller is
 * initialized. Each value passes through OnSaveDataChanged together with the setter that stores
 * it.
 */
#include "game/idle_income/IdleIncomeSaveDataController.h"

#include <utility>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::IdleIncome {

IdleIncomeSaveDataController::IdleIncomeSaveDataController(
    std::shared_ptr<const IIdleIncomeController> idleIncomeController, std::shared_ptr<IdleIncomeSaveData> saveData)
    : SaveDataController(std::move(saveData)), idleIncomeController(std::move(idleIncomeController)) {
    // Tests the member, because the parameter of the same name has already been moved from.
    if (!this->idleIncomeController) throw Platform::Runtime::ArgumentNullException("idleIncomeController");
}

void IdleIncomeSaveDataController::Initialize() {
    disposables.Add(idleIncomeController->LastClaimedTime()->Subscribe([this](Platform::Runtime::DateTimeOffset time) {
        OnSaveDataChanged(time,
                          [this](Platform::Runtime::DateTimeOffset value) { SaveData().LastClaimedTime = value; });
    }));
    // Set after subscribing, so a value delivered during Subscribe arrives before the controller
    // counts as initialized.
    SetIsInitialized(true);
}

void IdleIncomeSaveDataController::Dispose() {
    disposables.Clear();
    SetIsInitialized(false);
}

}  // namespace Halvex::Cragwight::IdleIncome

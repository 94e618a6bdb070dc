/*
 * Handles the save's record tree as a set of shared pointers: filling gaps, adopting another
 * tree's records and comparing by value. Two small templates do the work for one pointer, and the
 * GameSaveData functions apply them member by member, so a new record has to be added in each of
 * them.
 */
#include "game/save_records/GameSaveData.h"

namespace Halvex::Cragwight::Saving {

namespace {

template <class Record>
void CreateIfNull(std::shared_ptr<Record>& member) {
    if (!member) member = std::make_shared<Record>();
}

template <class Record>
bool SameRecord(const std::shared_ptr<Record>& a, const std::shared_ptr<Record>& b) {
    // Past this line both pointers are set and can be dereferenced; one missing record against a
    // present one is unequal.
    if (!a || !b) return !a && !b;
    return *a == *b;
}

}  // namespace

void GameSaveData::CreateIfNull() {
    // The qualifier is needed: inside this method the plain name finds the member function, which
    // hides the template.
    Saving::CreateIfNull(MetaSaveData);
    Saving::CreateIfNull(IdleIncomeSaveData);
    Saving::CreateIfNull(InventorySaveData);
    Saving::CreateIfNull(DailyLoginRewardsSaveData);
    Saving::CreateIfNull(LevelUpgradesSaveData);
    Saving::CreateIfNull(LevelSaveData);
}

void GameSaveData::Set(const GameSaveData& other) {
    // A null in the other tree replaces a record held here too.
    MetaSaveData = other.MetaSaveData;
    IdleIncomeSaveData = other.IdleIncomeSaveData;
    InventorySaveData = other.InventorySaveData;
    DailyLoginRewardsSaveData = other.DailyLoginRewardsSaveData;
    LevelUpgradesSaveData = other.LevelUpgradesSaveData;
    LevelSaveData = other.LevelSaveData;
}

bool operator==(const GameSaveData& a, const GameSaveData& b) {
    return a.ForceOverwriteLocalSaveGame == b.ForceOverwriteLocalSaveGame &&
           SameRecord(a.MetaSaveData, b.MetaSaveData) && SameRecord(a.IdleIncomeSaveData, b.IdleIncomeSaveData) &&
           SameRecord(a.InventorySaveData, b.InventorySaveData) &&
           SameRecord(a.DailyLoginRewardsSaveData, b.DailyLoginRewardsSaveData) &&
           SameRecord(a.LevelUpgradesSaveData, b.LevelUpgradesSaveData) && SameRecord(a.LevelSaveData, b.LevelSaveData);
}

}  // namespace Halvex::Cragwight::Saving

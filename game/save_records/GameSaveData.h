#pragma once

#include <memory>

#include "game/save_records/DailyLoginRewardsSaveData.h"
#include "game/save_records/IdleIncomeSaveData.h"
#include "game/save_records/InventorySaveData.h"
#include "game/save_records/LevelSaveData.h"
#include "game/save_records/LevelUpgradesSaveData.h"
#include "game/save_records/MetaSaveData.h"
#include "platform/serialization/PackedMembers.h"

namespace Halvex::Cragwight::Saving {

// The root of the save file "data.save": one record tree, written whole.
// The member records are shared: the save-data controllers and models hold
// the same objects, so Set hands this record the other's objects rather
// than copying their values. Types are named in full below because the
// members carry the names of their types.
struct GameSaveData {
    // Never set by the local game; a cloud copy carrying true replaces the
    // local save.
    bool ForceOverwriteLocalSaveGame = false;
    std::shared_ptr<::Halvex::Cragwight::Saving::MetaSaveData> MetaSaveData;
    std::shared_ptr<::Halvex::Cragwight::IdleIncome::IdleIncomeSaveData> IdleIncomeSaveData;
    std::shared_ptr<::Halvex::Cragwight::Inventory::InventorySaveData> InventorySaveData;
    std::shared_ptr<::Halvex::DailyLoginRewards::DailyLoginRewardsSaveData> DailyLoginRewardsSaveData;
    std::shared_ptr<::Halvex::Cragwight::LevelUpgrades::LevelUpgradesSaveData> LevelUpgradesSaveData;
    std::shared_ptr<::Halvex::Cragwight::Levels::LevelSaveData> LevelSaveData;

    static constexpr auto PackedMembers() {
        using Platform::Serialization::Reserved;
        return Platform::Serialization::Members(&GameSaveData::ForceOverwriteLocalSaveGame, &GameSaveData::MetaSaveData,
                                                Reserved, Reserved, &GameSaveData::IdleIncomeSaveData,
                                                &GameSaveData::InventorySaveData,
                                                &GameSaveData::DailyLoginRewardsSaveData,
                                                &GameSaveData::LevelUpgradesSaveData, &GameSaveData::LevelSaveData);
    }

    // Gives every missing member record a new default one (the meta record
    // with a new installation id). Called after every load.
    void CreateIfNull();
    // Takes the other's member records (the same objects); the overwrite
    // flag stays as it is.
    void Set(const GameSaveData& other);

    // Equal flags and equal member records (by value; two missing records
    // are equal).
    friend bool operator==(const GameSaveData& a, const GameSaveData& b);
};

}  // namespace Halvex::Cragwight::Saving

/*
 * Turns the save's record tree into JSON and back. Writing goes from the root through WriteRecord
 * to the Write overload for each record type; reading mirrors it through ReadMember and ReadRecord
 * to the matching Read overload. The path of the current member is passed down all the way, so an
 * error deep in the tree can name its place. The key texts are spelled out on both sides and have
 * to stay in step.
 */
#include "game/save_records/json/GameSaveDataJson.h"

#include <memory>
#include <utility>

#include "game/save_records/json/DateTimeOffsetJson.h"
#include "game/save_records/json/PackedBigNumberJson.h"
#include "game/save_records/json/SlotOrderedDictionaryJson.h"
#include "platform/serialization/JsonText.h"

namespace Halvex::Cragwight::Saving::SaveJson {

namespace {

using Platform::Runtime::DateTimeOffset;

// A function rather than an inline conversion because WriteDictionary takes the value writer as an
// argument, as it does WritePackedBigNumber.
Json WriteInt32(std::int32_t value) {
    return value;
}

// --- Writing ---

Json Write(const MetaSaveData& record) {
    Json json = Json::object();
    // Renaming a key here without the one in Read breaks reading in two ways: a required member
    // fails, while an optional one silently keeps its default.
    json["FirebaseUserId"] = WriteOptionalString(record.FirebaseUserId);
    json["SDKUserId"] = WriteOptionalString(record.SDKUserId);
    json["AppleUserId"] = WriteOptionalString(record.AppleUserId);
    json["FirstSessionTimestamp"] = WriteDateTimeOffset(record.FirstSessionTimestamp);
    json["LastSessionTimestamp"] = WriteDateTimeOffset(record.LastSessionTimestamp);
    json["FirstSessionAppVersion"] = WriteOptionalString(record.FirstSessionAppVersion);
    json["LastSaveTimestamp"] = WriteDateTimeOffset(record.LastSaveTimestamp);
    json["LastSaveAppVersion"] = WriteOptionalString(record.LastSaveAppVersion);
    json["SessionCount"] = record.SessionCount;
    json["TotalPlaytimeSeconds"] = WriteDouble(record.TotalPlaytimeSeconds);
    json["TotalAdsWatchedCount"] = record.TotalAdsWatchedCount;
    return json;
}

Json Write(const IdleIncome::IdleIncomeSaveData& record) {
    Json json = Json::object();
    json["LastClaimedTime"] = WriteDateTimeOffset(record.LastClaimedTime);
    return json;
}

Json Write(const Inventory::InventorySaveData& record) {
    Json json = Json::object();
    json["IntStackableItemAmounts"] = WriteDictionary(record.IntStackableItemAmounts, WriteInt32);
    json["BigNumberStackableItemAmounts"] = WriteDictionary(record.BigNumberStackableItemAmounts, WritePackedBigNumber);
    // The list keeps its order and its duplicates, one entry per add.
    json["SimpleInventoryItemIds"] = record.SimpleInventoryItemIds;
    return json;
}

Json Write(const DailyLoginRewards::DailyLoginRewardsSaveData& record) {
    Json json = Json::object();
    json["CurrentRewardIndex"] = record.CurrentRewardIndex;
    json["LastClaimedDate"] = WriteDateTimeOffset(record.LastClaimedDate);
    return json;
}

Json Write(const LevelUpgrades::LevelUpgradesSaveData& record) {
    Json json = Json::object();
    json["LevelsPerId"] = WriteDictionary(record.LevelsPerId, WriteInt32);
    return json;
}

Json Write(const Levels::LevelSaveData& record) {
    Json json = Json::object();
    json["Level"] = record.Level;
    return json;
}

// The Write overloads have to stand above this template. The records live in other namespaces, so
// argument-dependent lookup would not find an overload declared further down.
template <class Record>
Json WriteRecord(const std::shared_ptr<Record>& record) {
    if (!record) return nullptr;
    return Write(*record);
}

// --- Reading ---

void Read(const ObjectReader& in, MetaSaveData& record) {
    // An absent key leaves what the constructor set: null for most strings, but a fresh id for
    // SDKUserId.
    const auto optionalString = [&in](const char* name, std::optional<std::string>& member) {
        if (const Json* value = in.Optional(name)) member = ReadOptionalString(*value, in.PathOf(name));
    };
    const auto dateTime = [&in](const char* name, DateTimeOffset& member) {
        member = ReadDateTimeOffset(in.Required(name), in.PathOf(name));
    };
    optionalString("FirebaseUserId", record.FirebaseUserId);
    optionalString("SDKUserId", record.SDKUserId);
    optionalString("AppleUserId", record.AppleUserId);
    dateTime("FirstSessionTimestamp", record.FirstSessionTimestamp);
    dateTime("LastSessionTimestamp", record.LastSessionTimestamp);
    optionalString("FirstSessionAppVersion", record.FirstSessionAppVersion);
    dateTime("LastSaveTimestamp", record.LastSaveTimestamp);
    optionalString("LastSaveAppVersion", record.LastSaveAppVersion);
    record.SessionCount = ReadInt32(in.Required("SessionCount"), in.PathOf("SessionCount"));
    record.TotalPlaytimeSeconds = ReadDouble(in.Required("TotalPlaytimeSeconds"), in.PathOf("TotalPlaytimeSeconds"));
    record.TotalAdsWatchedCount = ReadInt32(in.Required("TotalAdsWatchedCount"), in.PathOf("TotalAdsWatchedCount"));
    // Has to come after the strings are read: the hook replaces a null or empty id, and run
    // earlier its result could be overwritten by a null from the document.
    record.OnDeserialized();
}

void Read(const ObjectReader& in, IdleIncome::IdleIncomeSaveData& record) {
    record.LastClaimedTime = ReadDateTimeOffset(in.Required("LastClaimedTime"), in.PathOf("LastClaimedTime"));
}

void Read(const ObjectReader& in, Inventory::InventorySaveData& record) {
    if (const Json* value = in.Optional("IntStackableItemAmounts")) {
        ReadDictionary(*value, in.PathOf("IntStackableItemAmounts"), record.IntStackableItemAmounts, ReadInt32);
    }
    if (const Json* value = in.Optional("BigNumberStackableItemAmounts")) {
        ReadDictionary(*value, in.PathOf("BigNumberStackableItemAmounts"), record.BigNumberStackableItemAmounts,
                       ReadPackedBigNumber);
    }
    if (const Json* value = in.Optional("SimpleInventoryItemIds")) {
        const std::string path = in.PathOf("SimpleInventoryItemIds");
        // Checked first because the JSON library answers size() for other values too, for example
        // 1 for a number.
        if (!value->is_array()) ThrowAt(path, std::string("expected a list, got ") + value->type_name());
        // Collected aside and moved in at the end, so an entry that throws leaves the record's own
        // list as it was.
        std::vector<std::string> ids;
        ids.reserve(value->size());
        for (std::size_t i = 0; i < value->size(); ++i) {
            // The index goes into the path: a bad third entry is reported under a path ending in
            // "SimpleInventoryItemIds[2]".
            ids.push_back(ReadString((*value)[i], path + "[" + std::to_string(i) + "]"));
        }
        record.SimpleInventoryItemIds = std::move(ids);
    }
}

void Read(const ObjectReader& in, DailyLoginRewards::DailyLoginRewardsSaveData& record) {
    record.CurrentRewardIndex = ReadInt32(in.Required("CurrentRewardIndex"), in.PathOf("CurrentRewardIndex"));
    record.LastClaimedDate = ReadDateTimeOffset(in.Required("LastClaimedDate"), in.PathOf("LastClaimedDate"));
}

void Read(const ObjectReader& in, LevelUpgrades::LevelUpgradesSaveData& record) {
    if (const Json* value = in.Optional("LevelsPerId")) {
        ReadDictionary(*value, in.PathOf("LevelsPerId"), record.LevelsPerId, ReadInt32);
    }
}

void Read(const ObjectReader& in, Levels::LevelSaveData& record) {
    record.Level = ReadInt32(in.Required("Level"), in.PathOf("Level"));
    // A new record is written with level 0 and comes back with 1, so it does not compare equal
    // after a round trip.
    record.OnDeserialized();
}

template <class Record>
std::shared_ptr<Record> ReadRecord(const Json& value, const std::string& path) {
    // Starts from a default record, whose values stand in for absent optional members. If Read
    // throws, the half-filled record is released and never reaches the caller.
    auto record = std::make_shared<Record>();
    Read(ObjectReader(value, path), *record);
    return record;
}

// A Required record holds at least a number or a time stamp, so its object is never empty:
// LevelSaveData writes its level even at 0. An inventory without items is nothing but empty
// collections and can vanish whole.
enum class Presence { Required, MayBeDropped };

template <class Record>
std::shared_ptr<Record> ReadMember(const ObjectReader& in, const char* name, Presence presence) {
    const Json* value = presence == Presence::Required ? &in.Required(name) : in.Optional(name);
    // A null is taken as a missing record just for MayBeDropped. Under Required it goes on to
    // ReadRecord, which expects an object.
    if (!value || (presence == Presence::MayBeDropped && value->is_null())) return nullptr;
    return ReadRecord<Record>(*value, in.PathOf(name));
}

}  // namespace

Json WriteGameSaveData(const GameSaveData& record) {
    Json json = Json::object();
    json["ForceOverwriteLocalSaveGame"] = record.ForceOverwriteLocalSaveGame;
    // A missing member record is written as null, which ReadMember accepts for the inventory and
    // the level upgrades but not for the others. Call CreateIfNull first on a tree that is to be
    // read back.
    json["MetaSaveData"] = WriteRecord(record.MetaSaveData);
    json["IdleIncomeSaveData"] = WriteRecord(record.IdleIncomeSaveData);
    json["InventorySaveData"] = WriteRecord(record.InventorySaveData);
    json["DailyLoginRewardsSaveData"] = WriteRecord(record.DailyLoginRewardsSaveData);
    json["LevelUpgradesSaveData"] = WriteRecord(record.LevelUpgradesSaveData);
    json["LevelSaveData"] = WriteRecord(record.LevelSaveData);
    return json;
}

GameSaveData ReadGameSaveData(const Json& value) {
    const ObjectReader in(value, "");
    GameSaveData record;
    record.ForceOverwriteLocalSaveGame =
        ReadBool(in.Required("ForceOverwriteLocalSaveGame"), in.PathOf("ForceOverwriteLocalSaveGame"));
    record.MetaSaveData = ReadMember<MetaSaveData>(in, "MetaSaveData", Presence::Required);
    record.IdleIncomeSaveData =
        ReadMember<IdleIncome::IdleIncomeSaveData>(in, "IdleIncomeSaveData", Presence::Required);
    // This member and LevelUpgradesSaveData can come back null, so call CreateIfNull before using
    // them.
    record.InventorySaveData =
        ReadMember<Inventory::InventorySaveData>(in, "InventorySaveData", Presence::MayBeDropped);
    record.DailyLoginRewardsSaveData =
        ReadMember<DailyLoginRewards::DailyLoginRewardsSaveData>(in, "DailyLoginRewardsSaveData", Presence::Required);
    record.LevelUpgradesSaveData =
        ReadMember<LevelUpgrades::LevelUpgradesSaveData>(in, "LevelUpgradesSaveData", Presence::MayBeDropped);
    record.LevelSaveData = ReadMember<Levels::LevelSaveData>(in, "LevelSaveData", Presence::Required);
    return record;
}

std::string GameSaveDataToJsonText(const GameSaveData& record) {
    // The -1 keeps the text on one line. With the replace handler, bytes that are not valid UTF-8
    // become the replacement character instead of making dump throw, so a string holding such
    // bytes reads back changed.
    return WriteGameSaveData(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

GameSaveData GameSaveDataFromJsonText(std::string_view text) {
    // The parsed tree is a temporary that lives until this statement ends, so the records have to
    // own what they take from it.
    return ReadGameSaveData(Platform::Serialization::ParseJson(text));
}

}  // namespace Halvex::Cragwight::Saving::SaveJson

/*
 * Fills the mine's configs from authored fields and reports values outside their limits through
 * the reader. Most range checks run only when the read call before them returned true, so a failed
 * read does not draw a second error about its range. Nested values, such as occurrences and
 * rewards, have their own Read with their own checks. RegisterMineConfigKinds ties the config and
 * asset types to the kind names used in authored data.
 */
#include <cstdint>
#include <string>

#include "core/reactive_assets/AuthoredValue.h"
#include "game/mine/configs/CollectibleGemConfigReactiveAsset.h"
#include "game/mine/configs/CrystalBeetleConfigReactiveAsset.h"
#include "game/mine/configs/MineConfig.h"
#include "game/mine/configs/MineConfigKinds.h"
#include "game/mine/configs/RockConfigReactiveAsset.h"
#include "platform/assets/FieldReader.h"

namespace Halvex::Cragwight::Mine {

using Platform::Assets::FieldReader;

namespace {

bool ReadVector2(FieldReader& reader, std::string_view field, Platform::Engine::Vector2& target) {
    ReactiveAssets::AuthoredFields<Platform::Engine::Vector2> fields{target};
    return reader.ReadRequired(field, fields);
}

void RequireRange(FieldReader& reader, std::string_view field, Platform::Engine::Vector2 range) {
    // The comparisons are negated so that NaN, which fails every comparison, is reported too. A
    // range of (25, 45) passes, as does (5, 5), while (5, 3) is an error.
    if (!(range.x >= 0) || !(range.y >= range.x)) {
        reader.Error(field, "must run from a minimum of 0 or more to a maximum not below it");
    }
}

}  // namespace

void CollectibleGemConfig::Read(FieldReader& reader) {
    reader.ReadRequired("Id", Id);
    reader.Read("Rewards", Rewards);
    reader.Read("Sprite", Sprite);
}

void RockConfig::Read(FieldReader& reader) {
    // Zero is refused as well, since a Rock counts as active only while its health is above 0.
    if (reader.Read("Health", Health) && !(Health > 0)) reader.Error("Health", "must be above 0");
    reader.Read("Sprite", Sprite);
    reader.Read("CollectibleGemConfig", CollectibleGemConfig);
}

void MineConfig::RockOccurenceConfig::Read(FieldReader& reader) {
    reader.ReadRequired("RockConfig", RockConfig);
    // Equal ends such as (0, 0) are accepted, and the upper limit is 1 << 20, or 1048576.
    if (reader.ReadRequired("CountRange", CountRange) &&
        (CountRange.x < 0 || CountRange.y < CountRange.x || CountRange.y > MaxOccurrenceCount)) {
        reader.Error("CountRange", "must run from a minimum of 0 or more to a maximum not below it, at most " +
                                       std::to_string(MaxOccurrenceCount));
    }
}

void MineConfig::Read(FieldReader& reader) {
    reader.Read("RockOccurences", RockOccurences);
    // Both limits are inclusive, so a side of 0 or 1024 passes and 1025 does not.
    if (reader.ReadRequired("Size", Size) && (Size.x < 0 || Size.y < 0 || Size.x > MaxSide || Size.y > MaxSide)) {
        reader.Error("Size", "must lie within 0.." + std::to_string(MaxSide) + " on both axes");
    }
    reader.ReadRequired("PositionOffset", PositionOffset);
    reader.Read("LevelUpCost", LevelUpCost);
}

void CrystalBeetleConfig::Reward::Read(FieldReader& reader) {
    if (reader.ReadRequired("Weight", Weight) && Weight < 0) reader.Error("Weight", "must not be negative");
    reader.ReadRequired("CollectibleGemConfig", CollectibleGemConfig);
}

void CrystalBeetleConfig::Read(FieldReader& reader) {
    if (ReadVector2(reader, "SpawnDelaySecondsRange", SpawnDelaySecondsRange)) {
        RequireRange(reader, "SpawnDelaySecondsRange", SpawnDelaySecondsRange);
    }
    if (reader.Read("BeetleHealth", BeetleHealth) && !(BeetleHealth > 0)) {
        reader.Error("BeetleHealth", "must be above 0");
    }
    if (ReadVector2(reader, "TimeDespawnBeetleSecondsRange", TimeDespawnBeetleSecondsRange)) {
        RequireRange(reader, "TimeDespawnBeetleSecondsRange", TimeDespawnBeetleSecondsRange);
    }
    if (reader.Read("MinDistanceToMinedRock", MinDistanceToMinedRock) && MinDistanceToMinedRock < 0) {
        reader.Error("MinDistanceToMinedRock", "must not be negative");
    }
    if (reader.ReadRequired("Rewards", Rewards)) {
        // The sum is 64 bits wide so that large int weights do not overflow it. Weights 3 and 0
        // add up to 3 and pass; an empty list adds up to 0 and is an error. A single negative
        // weight is reported by Reward::Read, even if the total stays positive.
        std::int64_t total = 0;
        for (const Reward& reward : Rewards) total += reward.Weight;
        if (total <= 0) reader.Error("Rewards", "the weights must add up to more than 0");
    }
}

// The strings must match the "kind" values in authored data, so renaming one here also means
// changing that data.
void RegisterMineConfigKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<RockConfig>("RockConfig");
    kinds.Register<CollectibleGemConfig>("CollectibleGemConfig");
    kinds.Register<CrystalBeetleConfig>("CrystalBeetleConfig");
    kinds.Register<MineConfig>("MineConfig");
    kinds.Register<RockConfigReactiveAsset>("RockConfigReactiveAsset");
    kinds.Register<CollectibleGemConfigReactiveAsset>("CollectibleGemConfigReactiveAsset");
    kinds.Register<CrystalBeetleConfigReactiveAsset>("CrystalBeetleConfigReactiveAsset");
}

}  // namespace Halvex::Cragwight::Mine

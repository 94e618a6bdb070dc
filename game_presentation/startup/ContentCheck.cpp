/*
 * Checks loaded content against fourteen numbered rules and hands back every breach found as one
 * list, ordered by rule number. Checker does the work: its check methods share a breach list and a
 * list of used items. The level, upgrade, building and starting-inventory checks add to the used
 * items as they go, and CheckItemsArePresented reads them, so it has to run after those four.
 * ContentCheck::Check drives that sequence and only reports; ThrowIfBroken turns a non-empty
 * result into one exception with a line per breach.
 */
#include "game_presentation/startup/ContentCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <sstream>
#include <utility>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "game/buildings/BuildingConfigReactiveAsset.h"
#include "game/characters/CharacterConfigReactiveAssets.h"
#include "game/defence/enemies/EnemyConfigReactiveAsset.h"
#include "game/defence/player/PlayerBaseConfigReactiveAsset.h"
#include "game/ids/ItemIds.h"
#include "game/ids/ProcessingPipelineIds.h"
#include "game/levels/LevelCollectionConfigReactiveAsset.h"
#include "game/levels/StartingInventoryConfigReactiveAsset.h"
#include "game/mine/configs/CollectibleGemConfigReactiveAsset.h"
#include "game/mine/configs/CrystalBeetleConfigReactiveAsset.h"
#include "game/turrets/TurretConfigReactiveAsset.h"
#include "game/upgrades/ProcessingPipelineLevelUpgradeConfigReactiveAsset.h"
#include "game_presentation/startup/BootstrapProject.h"
#include "inventory/items/SerializableInventoryItemCollection.h"
#include "inventory/presentation/InventoryItemPresentationConfigReactiveAsset.h"
#include "platform/engine/ui/Vector2.h"
#include "services/ad_placements/TimedAdPlacementAssets.h"
#include "services/daily_rewards/DailyLoginRewardsConfigReactiveAsset.h"

namespace Halvex::Cragwight::Bootstrapping {

namespace {

using Platform::Assets::AssetDatabase;
using Platform::Engine::Vector2;
using Currencies = ItemIds::Currencies;

// Where the defence stands: the player base, and the lowest turret slot of
// either wall (the slots rise from there).
constexpr Vector2 PlayerBasePosition{0, 5};
// The two points lie 6 across and 1 up from each other, so sqrt(37), about 6.08, is the distance
// CheckDefence starts from.
constexpr Vector2 LowestTurretSlot{6, 6};

// Builds one step of a field path with a zero-based index: ("DefaultValue.Levels", 2) gives
// "DefaultValue.Levels[2]". Callers append the next field name and may index again.
std::string Indexed(const std::string& field, std::size_t index) {
    return field + "[" + std::to_string(index) + "]";
}

// An item list as comparable text, entry by entry in its order.
std::string ItemsText(const Halvex::Inventory::SerializableInventoryItemCollection& items) {
    // Each entry starts with its kind and ends with a semicolon, so the same id held as an int and
    // as a float gives different text, and neighbouring entries cannot run together.
    std::ostringstream text;
    for (const auto& item : items.SimpleItems()) text << "simple " << item.Id() << ";";
    for (const auto& item : items.IntItems()) text << "int " << item.Id() << " " << item.Amount() << ";";
    for (const auto& item : items.FloatItems()) text << "float " << item.Id() << " " << item.Amount() << ";";
    for (const auto& item : items.BigNumberItems()) {
        text << "big " << item.Id() << " " << item.Amount().Coefficient << "e" << item.Amount().Exponent << ";";
    }
    return text.str();
}

// The spawn lists must match pair by pair in order: the same monsters listed in another order make
// a different wave.
bool SameWave(const Levels::NightWaveConfig& a, const Levels::NightWaveConfig& b) {
    if (a.ArrivalTimeRange != b.ArrivalTimeRange || a.SpawnXRange != b.SpawnXRange) return false;
    // With both end iterators given, std::equal returns false for lists of different length
    // instead of reading past the shorter one.
    return std::equal(a.EnemySpawns.begin(), a.EnemySpawns.end(), b.EnemySpawns.begin(), b.EnemySpawns.end(),
                      [](const auto& x, const auto& y) { return x.Enemy == y.Enemy && x.SpawnCount == y.SpawnCount; });
}

// Decides rule 1 by comparing the night waves and then the mine. A field added to the level or
// mine config has to be compared here too, or level 0 could differ from level 1 without a breach.
bool SameLevel(const Levels::LevelConfig& a, const Levels::LevelConfig& b) {
    if (!std::equal(a.NightWaves.begin(), a.NightWaves.end(), b.NightWaves.begin(), b.NightWaves.end(), SameWave)) {
        return false;
    }
    const Mine::MineConfig& x = a.Mine;
    const Mine::MineConfig& y = b.Mine;
    return x.Size == y.Size && x.PositionOffset == y.PositionOffset &&
           ItemsText(x.LevelUpCost) == ItemsText(y.LevelUpCost) &&
           std::equal(x.RockOccurences.begin(), x.RockOccurences.end(), y.RockOccurences.begin(),
                      y.RockOccurences.end(), [](const auto& p, const auto& q) {
                          return p.RockConfig == q.RockConfig && p.CountRange == q.CountRange;
                      });
}

// Holds the state of one check. It borrows the database by reference, so the database must outlive
// it. A breach is recorded and the check goes on, so one run reports all the breaches it meets.
class Checker {
public:
    explicit Checker(const AssetDatabase& assets) : assets(assets) {}

    // Every asset of the kind with its value, or nothing for an empty slot.
    template <class TAsset, class Visit>
    void ForEach(Visit&& visit) {
        for (const std::shared_ptr<TAsset>& asset : assets.All<TAsset>()) {
            if (auto value = asset->Value()) visit(*asset, *value);
        }
    }

    // The file is looked up by the asset's name; the field path and the message come from the
    // caller.
    void Breach(const Platform::Assets::Asset& asset, std::string field, int rule, std::string message) {
        breaches.push_back({assets.FileOf(asset.Name()), std::move(field), rule, std::move(message)});
    }

    // Rule 8: collects an item list's ids with where they were met.
    void Items(const Platform::Assets::Asset& asset, const std::string& field,
               const Halvex::Inventory::SerializableInventoryItemCollection& items) {
        for (const auto& item : items) usedItems.push_back({&asset, field, item->TypeId()});
    }

    void CheckLevels();
    void CheckUpgrades();
    void CheckBuildings();
    void CheckStartingInventory();
    void CheckItemsArePresented();
    void CheckBeetle();
    void CheckTimedAds();
    void CheckEntryStep();
    void CheckDefence();

    std::vector<ContentBreach> breaches;

private:
    // An item met in a cost, a reward or the starting inventory. The asset is a bare pointer used
    // after the visit that stored it, so it relies on the database keeping the asset alive.
    struct UsedItem {
        const Platform::Assets::Asset* asset;
        std::string field;
        std::string id;
    };

    const AssetDatabase& assets;
    std::vector<UsedItem> usedItems;
};

// Covers rules 1, 2, 3, 10 and 11 for each level collection and collects the level-up costs for
// rule 8.
void Checker::CheckLevels() {
    ForEach<Levels::LevelCollectionConfigReactiveAsset>([this](const auto& asset,
                                                               const Levels::LevelCollectionConfig& config) {
        const auto& levels = config.Levels;
        // The size test comes first because with fewer than two levels there is no levels[1] to
        // compare with.
        if (levels.size() >= 2 && !SameLevel(levels[0], levels[1])) {
            Breach(asset, "DefaultValue.Levels[0]", 1,
                   "level 0 is never played while there are two or more levels: make it a copy of level 1");
        }
        for (std::size_t l = 0; l < levels.size(); ++l) {
            const std::string level = Indexed("DefaultValue.Levels", l);
            const auto& waves = levels[l].NightWaves;
            // The same guard as for levels: a single wave has no twin to match. A level without
            // waves passes both wave tests.
            if (waves.size() >= 2 && !SameWave(waves[0], waves[1])) {
                Breach(asset, level + ".NightWaves[0]", 2,
                       "wave 0 is never spawned while there are two or more waves: make it a copy of wave 1");
            }
            for (std::size_t w = 0; w < waves.size(); ++w) {
                int monsters = 0;
                // A negative count is taken as 0, so it cannot cancel another spawn: counts of 2
                // and -2 give 2 monsters, and a lone -2 gives 0 and a breach.
                for (const auto& spawn : waves[w].EnemySpawns) monsters += std::max(0, spawn.SpawnCount);
                if (monsters < 1) {
                    Breach(asset, Indexed(level + ".NightWaves", w), 2, "a wave needs at least one monster");
                }
            }
            const Mine::MineConfig& mine = levels[l].Mine;
            // Only the presence of fuel counts, not its amount. For an empty cost any_of is false,
            // so that is a breach as well.
            const bool asksForFuel = std::any_of(mine.LevelUpCost.begin(), mine.LevelUpCost.end(),
                                                 [](const auto& item) { return item->TypeId() == Currencies::Fuel; });
            if (!asksForFuel) {
                Breach(asset, level + ".Mine.LevelUpCost", 3,
                       "the level-up button follows \"currency-3\" alone: the cost must ask for fuel");
            }
            for (std::size_t o = 0; o < mine.RockOccurences.size(); ++o) {
                const Mine::Cell range = mine.RockOccurences[o].CountRange;
                // (3, 4) means exactly 3 rocks and passes; (3, 3) leaves no count to choose from
                // and is a breach.
                if (range.y <= range.x) {
                    Breach(asset, Indexed(level + ".Mine.RockOccurences", o) + ".CountRange", 10,
                           "the maximum is exclusive: for exactly n rocks write (n, n + 1)");
                }
            }
            const Mine::Cell offset = mine.PositionOffset;
            // The mine covers the columns from offset.x up to, but not including, offset.x +
            // Size.x. Offset -2 with width 5 covers -2 to 2 and passes; offset -5 with width 5
            // stops at -1 and fails, as does any offset above 0. An offset.y of 0 fails too.
            if (!(offset.x <= 0 && 0 < offset.x + mine.Size.x) || !(offset.y < 0)) {
                Breach(asset, level + ".Mine.PositionOffset", 11,
                       "the mine's x = 0 column must hold rocks and start below the surface (offset.x <= 0 < "
                       "offset.x + Size.x, offset.y < 0)");
            }
            Items(asset, level + ".Mine.LevelUpCost", mine.LevelUpCost);
        }
    });
}

// Covers both halves of rule 4 and collects the cost of each upgrade level for rule 8.
void Checker::CheckUpgrades() {
    using Config = LevelUpgrades::ProcessingPipelineLevelUpgradeConfig;
    ForEach<LevelUpgrades::ProcessingPipelineLevelUpgradeConfigReactiveAsset>(
        [this](const auto& asset, const Config& config) {
            for (std::size_t t = 0; t < config.Types.size(); ++t) {
                if (config.Types[t] != Config::Type::Additive) {
                    Breach(asset, Indexed("DefaultValue.Types", t), 4,
                           "the income pipelines start from 0: an upgrade must add to them (Additive)");
                }
            }
            // Without levels there is no level 0 to test, and the config passes this half of the
            // rule. Values of later levels are not tested.
            if (!config.Levels.empty()) {
                const auto& values = config.Levels[0].Values;
                for (std::size_t v = 0; v < values.size(); ++v) {
                    if (!(values[v] > BigNumber::Zero())) {
                        Breach(asset, Indexed("DefaultValue.Levels[0].Values", v), 4,
                               "level 0 must pay something, or no coin flows without ads");
                    }
                }
            }
            for (std::size_t l = 0; l < config.Levels.size(); ++l) {
                Items(asset, Indexed("DefaultValue.Levels", l) + ".Cost", config.Levels[l].Cost);
            }
        });
}

// Covers rules 5 and 6 and collects the building costs for rule 8.
void Checker::CheckBuildings() {
    using Config = Buildings::BuildingConfig;
    // One and the same modifier must name the pipeline, be Additive and be above 0. A multiplier
    // of 2 does not count, since it leaves a pipeline that starts at 0 at 0.
    const auto adds = [](const Config& config, std::string_view pipeline) {
        return std::any_of(config.modifiers.begin(), config.modifiers.end(), [pipeline](const auto& modifier) {
            return modifier.PipelineId == pipeline && modifier.Type == Config::ModifierType::Additive &&
                   modifier.Value > 0;
        });
    };
    ForEach<Buildings::BuildingConfigReactiveAsset>([&](const auto& asset, const Config& config) {
        // Buildings are picked by their exact id, so other buildings are not asked for these
        // modifiers, and content without this building gives no breach. Lacking one or both
        // modifiers gives a single breach.
        if (config.Id == "CharacterProduction" && !(adds(config, ProcessingPipelineIds::CharacterProducedPerSecond) &&
                                                    adds(config, ProcessingPipelineIds::CharacterProductionCapacity))) {
            Breach(asset, "DefaultValue.modifiers", 5,
                   "the production building must add to \"CharacterProducedPerSecond\" and "
                   "\"CharacterProductionCapacity\": both start at nothing beyond the starting roster");
        }
        if (config.Id == "Currency1Production" &&
            !adds(config, ProcessingPipelineIds::GetCurrencyProductionPerSecond(Currencies::Gold))) {
            Breach(asset, "DefaultValue.modifiers", 5,
                   "the gold building must add to \"currency-1ProductionPerSecond\"");
        }
        for (std::size_t m = 0; m < config.modifiers.size(); ++m) {
            const auto& modifier = config.modifiers[m];
            const bool speed = modifier.PipelineId == ProcessingPipelineIds::MinerSpeed ||
                               modifier.PipelineId == ProcessingPipelineIds::CollectorSpeed;
            // Applies to every building, whatever its id. On a frame time of 0.02 a multiplier of
            // 1.5 gives 0.03, while adding 1.5 would give 1.52 and drown the frame time.
            if (speed && modifier.Type != Config::ModifierType::Multiplier) {
                Breach(asset, Indexed("DefaultValue.modifiers", m) + ".Type", 6,
                       "the speed pipelines scale the frame time: their modifiers must multiply");
            }
        }
        Items(asset, "DefaultValue.Cost", config.Cost);
    });
}

// Covers rule 7 and collects the same items for rule 8, including those that rule 7 has just
// reported.
void Checker::CheckStartingInventory() {
    const std::set<std::string, std::less<>> levelCurrencies{Currencies::Gold, Currencies::Gems, Currencies::Fuel};
    ForEach<Cragwight::Inventory::StartingInventoryConfigReactiveAsset>([&](const auto& asset, const auto& config) {
        // Counts each item, allowed or not, so the index in a breach is the item's place in the
        // order in which the collection is walked.
        std::size_t index = 0;
        for (const auto& item : config.StartingInventory) {
            if (!levelCurrencies.contains(item->TypeId())) {
                Breach(asset, Indexed("DefaultValue.StartingInventory", index), 7,
                       "\"" + item->TypeId() +
                           "\" would be granted again at every level start: keep the starting inventory to "
                           "\"currency-1\" to \"currency-3\"");
            }
            ++index;
        }
        Items(asset, "DefaultValue.StartingInventory", config.StartingInventory);
    });
}

// First adds the costs and rewards that no earlier check visits, then compares all used items with
// the presented ids. A new kind of config with a cost or reward has to be added here or in its own
// earlier check.
void Checker::CheckItemsArePresented() {
    ForEach<Characters::MinerCharacterConfigReactiveAsset>(
        [this](const auto& asset, const auto& config) { Items(asset, "DefaultValue.Cost", config.Cost); });
    ForEach<Characters::CollectorCharacterConfigReactiveAsset>(
        [this](const auto& asset, const auto& config) { Items(asset, "DefaultValue.Cost", config.Cost); });
    ForEach<Turrets::TurretConfigReactiveAsset>(
        [this](const auto& asset, const auto& config) { Items(asset, "DefaultValue.Cost", config.Cost); });
    ForEach<Mine::CollectibleGemConfigReactiveAsset>(
        [this](const auto& asset, const auto& config) { Items(asset, "DefaultValue.Rewards", config.Rewards); });
    ForEach<DailyLoginRewards::DailyLoginRewardsConfigReactiveAsset>([this](const auto& asset, const auto& config) {
        for (std::size_t r = 0; r < config.Rewards.size(); ++r) {
            Items(asset, Indexed("DefaultValue.Rewards", r), config.Rewards[r]);
        }
    });

    std::set<std::string, std::less<>> presented;
    ForEach<Halvex::Inventory::InventoryItemPresentationConfigReactiveAsset>(
        [&](const auto&, const auto& config) { presented.insert(config.TypeId); });
    std::set<std::string> reported;
    for (const UsedItem& used : usedItems) {
        // The insert runs only for ids without a presentation and fails on a repeat, so each id is
        // reported once per asset, at the first field that used it. An id missing in three costs
        // of one upgrade gives one breach; in two assets it gives two.
        if (presented.contains(used.id) || !reported.insert(used.id + "@" + used.asset->Name()).second) continue;
        Breach(*used.asset, used.field, 8, "\"" + used.id + "\" has no InventoryItemPresentationConfig");
    }
}

// Covers rule 9. An empty reward list sums to 0 and is a breach.
void Checker::CheckBeetle() {
    ForEach<Mine::CrystalBeetleConfigReactiveAsset>([this](const auto& asset, const Mine::CrystalBeetleConfig& config) {
        long long weights = 0;
        // Weights are added as they are, negative ones included: 3 and -3 give 0 and a breach. The
        // long long total leaves room for sums beyond an int.
        for (const auto& reward : config.Rewards) weights += reward.Weight;
        if (weights <= 0) Breach(asset, "DefaultValue.Rewards", 9, "the reward weights must add up to more than 0");
    });
}

void Checker::CheckTimedAds() {
    // Reads the assets directly instead of through ForEach, so one with an empty value slot is
    // counted too.
    const auto configs = assets.All<TimedAdPlacements::TimedAdPlacementManagerConfigReactiveAsset>();
    const auto unkeyed =
        std::count_if(configs.begin(), configs.end(), [](const auto& asset) { return asset->Id.empty(); });
    // One unkeyed asset passes. One keyed asset fails with "it has 1 (0 unkeyed)", and a keyed one
    // beside an unkeyed one fails with "it has 2 (1 unkeyed)".
    if (configs.size() == 1 && unkeyed == 1) return;
    const std::string message =
        "the content needs exactly one TimedAdPlacementManagerConfigReactiveAsset, unkeyed; it has " +
        std::to_string(configs.size()) + " (" + std::to_string(unkeyed) + " unkeyed)";
    // With no asset there is no file to look up, so this breach is built by hand instead of
    // through Breach.
    if (configs.empty()) {
        breaches.push_back({"(no file)", "TimedAdPlacementManagerConfigReactiveAsset", 12, message});
        return;
    }
    // Each of the assets gets the breach, as the check cannot tell which one is meant to stay.
    for (const auto& asset : configs) Breach(*asset, "Id", 12, message);
}

void Checker::CheckEntryStep() {
    for (const auto& entry : assets.All<BootstrapProject>()) {
        // An entry asset without a step is passed over, because there is no timeout setting to
        // read.
        if (entry->Value && !entry->Value->CanNeverTimeout()) {
            Breach(*entry, "Value.CanNeverTimeout", 13,
                   "a first launch waits at the terms: the entry step must never time out, or the start-up restarts "
                   "while the player reads them");
        }
    }
}

// Covers rule 14 in two passes: the impact ranges of all enemies come first, since the limits for
// turrets and the base are derived from them.
void Checker::CheckDefence() {
    float smallestImpact = std::numeric_limits<float>::max();
    float largestImpact = 0;
    ForEach<Enemies::EnemyConfigReactiveAsset>([&](const auto&, const Enemies::EnemyConfig& config) {
        smallestImpact = std::min(smallestImpact, config.ImpactRange);
        largestImpact = std::max(largestImpact, config.ImpactRange);
    });
    // The starting value is still in place when no enemy config was visited; without a strike
    // distance neither limit can be worked out.
    if (smallestImpact == std::numeric_limits<float>::max()) return;
    // Where a monster strikes the base from, at its nearest to a turret.
    const float reach = Vector2::Distance(LowestTurretSlot, PlayerBasePosition) - smallestImpact;
    // The smallest impact range gives the largest reach, so it sets the strictest demand. With an
    // impact of 1, reach is about 6.08 - 1 = 5.08: a turret range of 5 is a breach and 5.1 passes.
    ForEach<Turrets::TurretConfigReactiveAsset>([&](const auto& asset, const Turrets::TurretConfig& config) {
        if (config.AttackConfig.Range < reach) {
            Breach(asset, "DefaultValue.AttackConfig.Range", 14,
                   "from the lowest slot (6, 6) a turret must reach the monsters striking the base at (0, 5): at "
                   "least " +
                       std::to_string(reach));
        }
    });
    ForEach<Player::PlayerBaseConfigReactiveAsset>([&](const auto& asset, const Player::PlayerBaseConfig& config) {
        // Equality is a breach here: with a largest impact of 2, a base range of 2 fails and 2.1
        // passes.
        if (config.AttackConfig.Range <= largestImpact) {
            Breach(asset, "DefaultValue.AttackConfig.Range", 14,
                   "the base must reach farther than a monster strikes from (" + std::to_string(largestImpact) + ")");
        }
    });
}

std::string Lines(const std::vector<ContentBreach>& breaches) {
    std::string text = "The content breaks its consistency rules:";
    for (const ContentBreach& breach : breaches) text += "\n  " + breach.ToString();
    return text;
}

}  // namespace

std::string ContentBreach::ToString() const {
    return File + ": " + Field + ": rule " + std::to_string(Rule) + ": " + Message;
}

// The base class is initialised before the member, so Lines still reads the full list before it is
// moved away.
ContentCheckException::ContentCheckException(std::vector<ContentBreach> breaches)
    : Exception(Lines(breaches)), breaches(std::move(breaches)) {}

ContentCheck ContentCheck::Check(const AssetDatabase& assets) {
    Checker checker(assets);
    checker.CheckLevels();
    checker.CheckUpgrades();
    checker.CheckBuildings();
    checker.CheckStartingInventory();
    checker.CheckItemsArePresented();
    checker.CheckBeetle();
    checker.CheckTimedAds();
    checker.CheckEntryStep();
    checker.CheckDefence();
    // Checks add breaches in the order they meet them, which mixes rules 1, 2, 3, 10 and 11 level
    // by level. Sorting by rule groups them, and the stable sort keeps the order of discovery
    // within a rule.
    std::stable_sort(checker.breaches.begin(), checker.breaches.end(),
                     [](const ContentBreach& a, const ContentBreach& b) { return a.Rule < b.Rule; });
    ContentCheck check;
    check.breaches = std::move(checker.breaches);
    return check;
}

// Does nothing when the content passed. The exception gets a copy of the list, so Breaches stays
// readable on this object afterwards.
void ContentCheck::ThrowIfBroken() const {
    if (!breaches.empty()) throw ContentCheckException(breaches);
}

}  // namespace Halvex::Cragwight::Bootstrapping

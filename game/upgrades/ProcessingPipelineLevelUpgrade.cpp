/*
 * Implements an upgrade whose level selects the values applied inside processing pipelines.
 * TryUpgrade and Reset only set the level property; the processors added by Initialize share that
 * property, read it on every run and are re-run when it changes. The constructor bounds the level
 * by the config, which lets the later lookups index the levels directly. Until Initialize has run,
 * the level has no effect on the pipelines.
 */
#include "game/upgrades/ProcessingPipelineLevelUpgrade.h"

#include <optional>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/reactive/Observable.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::LevelUpgrades {

namespace {

using Config = ProcessingPipelineLevelUpgradeConfig;

// Levels count from 0, so four configured levels give a last level of 3.
std::int32_t LastLevelOf(const Config& config) {
    return config.Levels.empty() ? 0 : static_cast<std::int32_t>(config.Levels.size()) - 1;
}

// The saved level clamped into the configured levels; a level outside them is
// a damaged save or a configuration that lost levels, worth a warning.
std::int32_t ClampSavedLevel(const std::string& id, std::int32_t level, std::int32_t maxLevel) {
    // With a maximum of 2, a saved 1 passes unchanged, 7 becomes 2 and -1 becomes 0.
    if (level >= 0 && level <= maxLevel) return level;
    const std::int32_t clamped = level < 0 ? 0 : maxLevel;
    // Without a current engine the warning is skipped, but the level is clamped all the same.
    if (Platform::Engine::Engine* engine = Platform::Engine::Engine::Current()) {
        engine->Log().Warning("Level upgrade '" + id + "': saved level " + std::to_string(level) + " is outside 0.." +
                              std::to_string(maxLevel) + "; using " + std::to_string(clamped));
    }
    return clamped;
}

}  // namespace

ProcessingPipelineLevelUpgrade::ProcessingPipelineLevelUpgrade(
    std::string id, std::int32_t level, std::shared_ptr<const ProcessingPipelineLevelUpgradeConfig> config,
    std::shared_ptr<Halvex::Inventory::IInventoryItemCollection> inventory, BigNumberPipelinesById processingPipelines)
    : config(std::move(config)),
      inventory(std::move(inventory)),
      processingPipelines(std::move(processingPipelines)),
      id(std::move(id)) {
    if (!this->config) throw Platform::Runtime::ArgumentNullException("config");
    if (!this->inventory) throw Platform::Runtime::ArgumentNullException("inventory");
    // Must come before LastLevelOf, which answers 0 for an empty list, although no level 0 would
    // exist to index.
    if (this->config->Levels.empty()) {
        throw Platform::Runtime::ArgumentException("Level upgrade '" + this->id + "' has no levels");
    }
    const std::int32_t last = LastLevelOf(*this->config);
    maxLevel = std::make_shared<Platform::Reactive::ReactiveProperty<std::int32_t>>(last);
    currentLevel =
        std::make_shared<Platform::Reactive::ReactiveProperty<std::int32_t>>(ClampSavedLevel(this->id, level, last));
}

std::span<const Halvex::Inventory::InventoryItemPtr> ProcessingPipelineLevelUpgrade::GetCostForLevel(
    std::int32_t level) const {
    // Also protects the cast below, which would turn a negative level into a huge index.
    if (level < 0 || level > maxLevel->CurrentValue()) {
        throw Platform::Runtime::ArgumentOutOfRangeException("level");
    }
    return config->Levels[static_cast<std::size_t>(level)].Cost.Items();
}

bool ProcessingPipelineLevelUpgrade::TryUpgrade() {
    const std::int32_t level = currentLevel->CurrentValue();
    // Tested before the cost is looked up, since GetCostForLevel throws for a level above the
    // maximum.
    if (level >= maxLevel->CurrentValue()) return false;
    // Payment comes before the level change, so a refused payment leaves the level as it was.
    // Going from level 1 to 2 charges the cost stored with level 2.
    if (!inventory->Remove(GetCostForLevel(level + 1), std::nullopt)) return false;
    currentLevel->SetValue(level + 1);
    return true;
}

void ProcessingPipelineLevelUpgrade::Reset() {
    // Level 0 still applies its own configured values; the processors stay in place.
    currentLevel->SetValue(0);
}

void ProcessingPipelineLevelUpgrade::Initialize() {
    // Only changes re-run the processors; the subscription's first value is
    // the level the processor reads anyway.
    auto levelChanged = Platform::Reactive::Skip(Platform::Reactive::AsUnitObservable(currentLevel), std::size_t{1});
    // One index ties together a pipeline id, its type and its value in each level, so Types and
    // every Values list must be at least as long as the ids.
    for (std::size_t index = 0; index < config->ProcessingPipelineIds.size(); ++index) {
        const auto& pipeline = GetPipeline(processingPipelines, config->ProcessingPipelineIds[index]);
        // Each call adds a fresh set of processors, so a second Initialize without Dispose between
        // them would apply the upgrade twice.
        disposables.Add(pipeline->AddProcessor(
            // The pipeline may outlive the upgrade: the processor holds what it
            // reads, not the upgrade.
            [config = config, level = currentLevel, index](BigNumber x) {
                const Config::Type type = config->Types[index];
                const BigNumber value = config->Levels[static_cast<std::size_t>(level->CurrentValue())].Values[index];
                // For x = 10 and a value of 3, Multiplier gives 30 and Additive gives 13.
                switch (type) {
                    case Config::Type::Multiplier:
                        return x * value;
                    case Config::Type::Additive:
                        return x + value;
                }
                // Reached only when the stored type is neither of the two enumerators.
                throw Platform::Runtime::ArgumentOutOfRangeException("type");
            },
            levelChanged, ProcessingPipelines::IProcessingPipeline<>::DefaultPriority));
    }
}

void ProcessingPipelineLevelUpgrade::Dispose() {
    disposables.Clear();
}

}  // namespace Halvex::Cragwight::LevelUpgrades

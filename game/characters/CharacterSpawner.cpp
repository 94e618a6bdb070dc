/*
 * Produces workers one at a time against a cost and a capacity, and rebuilds the crew when the
 * level resets. StartProduction pays and sets the current id, whose subscription fixes the time
 * required; Tick then counts up to that time, creates the worker and clears the id. The roster of
 * amounts per id, the list of active workers and the published total describe the same crew and
 * have to change together. Initialize must run once after construction to create the saved crew
 * and listen for resets.
 */
#include "game/characters/CharacterSpawner.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "game/ids/CharacterIds.h"
#include "game/ids/ProcessingPipelineIds.h"
#include "platform/engine/Engine.h"
#include "platform/reactive/Observable.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Saturating.h"
#include "toolkit/pipelines/ProcessingPipelineExtensions.h"

namespace Halvex::Cragwight::Characters {

namespace {
using Platform::Reactive::ReactiveProperty;
using Platform::Reactive::ReadOnlyReactiveProperty;
}  // namespace

const CharacterSpawner::Roster& CharacterSpawner::LevelCharacterStartingAmounts() {
    // Built on the first call and shared afterwards; a reset copies it, so later changes to the
    // amounts do not reach it.
    static const Roster amounts{{CharacterIds::Miner, 1}, {CharacterIds::Collector, 1}};
    return amounts;
}

CharacterSpawner::CharacterSpawner(const FloatPipelinesById& processingPipelines, CharacterConfigsById characterConfigs,
                                   std::shared_ptr<Halvex::Inventory::IInventoryItemCollection> inventory,
                                   std::shared_ptr<ICharacterFactory> factory,
                                   Levels::LevelControllerPtr levelController,
                                   std::shared_ptr<ActionQueues::IActionQueue> presenterActionQueue,
                                   Roster savedCharacterAmounts)
    : producedPerSecond(GetPipeline(processingPipelines, ProcessingPipelineIds::CharacterProducedPerSecond)),
      inventory(std::move(inventory)),
      factory(std::move(factory)),
      levelController(std::move(levelController)),
      characterAmounts(std::move(savedCharacterAmounts)),
      presenterActionQueue(std::move(presenterActionQueue)),
      characterConfigs(std::move(characterConfigs)) {
    if (!this->inventory) throw Platform::Runtime::ArgumentNullException("inventory");
    if (!this->factory) throw Platform::Runtime::ArgumentNullException("factory");
    if (!this->levelController) throw Platform::Runtime::ArgumentNullException("levelController");
    if (!this->presenterActionQueue) throw Platform::Runtime::ArgumentNullException("presenterActionQueue");
    for (const auto& [id, config] : this->characterConfigs) availableCharacterConfigs.push_back(config);

    // Summed in 64 bits, so large saved counts are clamped at the end instead of overflowing on
    // the way.
    std::int64_t total = 0;
    for (const auto& [id, count] : characterAmounts) total += count;
    totalCharacterAmount = std::make_shared<ReactiveProperty<std::int32_t>>(Platform::Runtime::SaturateToInt32(total));

    // A capacity grows with every building; its float is saturated, never
    // wrapped, on the way to an int.
    capacityPipeline = GetPipeline(processingPipelines, ProcessingPipelineIds::CharacterProductionCapacity);
    capacityValue = ProcessingPipelines::GetReadOnlyReactiveProperty(capacityPipeline, 0.0f);
    characterCapacity = std::make_shared<ReadOnlyReactiveProperty<std::int32_t>>(
        Platform::Reactive::Select(capacityValue,
                                   [](float value) { return Platform::Runtime::SaturateToInt32(value); }),
        Platform::Runtime::SaturateToInt32(capacityValue->Value()));
    // Strictly below: with a capacity of 3, a total of 2 allows another worker and a total of 3
    // does not. A capacity that falls under the total only blocks new workers and removes none.
    canSpawnCharacter = std::make_shared<ReadOnlyReactiveProperty<bool>>(
        Platform::Reactive::CombineLatest(totalCharacterAmount, characterCapacity,
                                          [](std::int32_t amount, std::int32_t limit) { return amount < limit; }),
        false);

    currentlyProducing = std::make_shared<ReactiveProperty<std::string>>();
    secondsSinceProductionStart = std::make_shared<ReactiveProperty<float>>(0.0f);
    // While nothing is produced the huge requirement keeps the progress at 0 and avoids a division
    // by zero.
    productionSecondsRequired = std::make_shared<ReactiveProperty<float>>(std::numeric_limits<float>::max());
    selectedCharacterConfig = std::make_shared<ReactiveProperty<std::shared_ptr<const CharacterConfig>>>();
    // The time of a production is fixed when it starts: later changes of the
    // pipeline do not reach a running production.
    disposables.Add(currentlyProducing->Subscribe([this](const std::string& id) {
        if (id.empty()) {
            productionSecondsRequired->SetValue(std::numeric_limits<float>::max());
            return;
        }
        const std::shared_ptr<CharacterConfig>* config = this->characterConfigs.Find(id);
        // An id without a config counts with a multiplier of 1.
        const float multiplier = config != nullptr && *config ? (*config)->ProductionTimeMutliplier : 1.0f;
        // The pipeline is processed from 0 and gives workers per second: a rate of 0.1 with a
        // multiplier of 2 takes 10 * 2 = 20 seconds.
        productionSecondsRequired->SetValue((1.0f / producedPerSecond->Process(0.0f)) * multiplier);
    }));
    productionProgress = std::make_shared<ReadOnlyReactiveProperty<float>>(
        Platform::Reactive::CombineLatest(
            secondsSinceProductionStart, productionSecondsRequired,
            [](float seconds, float required) { return std::clamp(seconds / required, 0.0f, 1.0f); }),
        0.0f);
}

CharacterSpawner::~CharacterSpawner() {
    StopWaitingForQueue();
}

// All checks that throw come before the inventory is touched, so a refused request costs nothing.
void CharacterSpawner::StartProduction(std::string_view characterId) {
    if (!canSpawnCharacter->Value()) throw Platform::Runtime::InvalidOperationException("Character capacity reached");
    if (!currentlyProducing->CurrentValue().empty()) {
        throw Platform::Runtime::InvalidOperationException("Already producing a character");
    }
    const std::shared_ptr<CharacterConfig>* config = characterConfigs.Find(std::string(characterId));
    if (config == nullptr || !*config) {
        throw Platform::Runtime::KeyNotFoundException("The given key '" + std::string(characterId) +
                                                      "' was not present in the dictionary.");
    }
    // When the cost cannot be removed the call ends quietly with nothing started; callers see this
    // only from currentlyProducing staying empty.
    if (!inventory->Remove((*config)->Cost.Items(), std::nullopt)) return;
    // Setting the id starts the production: it runs the subscription made in the constructor,
    // which fixes the required time, and lets Tick count.
    currentlyProducing->SetValue(std::string(characterId));
    selectedCharacterConfig->SetValue(*config);
}

void CharacterSpawner::SelectCharacterConfig(std::shared_ptr<const CharacterConfig> config) {
    // During a production the selection stays on the worker being made.
    if (!currentlyProducing->CurrentValue().empty()) return;
    selectedCharacterConfig->SetValue(std::move(config));
}

void CharacterSpawner::Initialize() {
    // Subscribed before the crew is created, and ended by Dispose through disposables.
    disposables.Add(levelController->OnResetLevel()->Subscribe([this](int) { OnResetLevel(); }));
    // The total already counts the saved roster.
    for (const auto& [id, count] : characterAmounts) {
        for (std::int32_t i = 0; i < count; ++i) allActiveCharacters.push_back(factory->Create(id));
    }
}

void CharacterSpawner::Tick(float deltaTimeInSeconds) {
    if (currentlyProducing->CurrentValue().empty()) return;
    secondsSinceProductionStart->SetValue(secondsSinceProductionStart->CurrentValue() + deltaTimeInSeconds);
    // Both values are compared after this frame's time was added, so a production can end in the
    // frame that reaches the requirement.
    if (secondsSinceProductionStart->CurrentValue() < productionSecondsRequired->CurrentValue()) return;
    // The id is read out here because it is needed for both the worker and the count, before the
    // property is cleared below.
    const std::string id = currentlyProducing->CurrentValue();
    allActiveCharacters.push_back(factory->Create(id));
    std::int32_t& amount = AmountOf(id);
    // Widened before adding 1, so an amount already at the int maximum stays there.
    amount = Platform::Runtime::SaturateToInt32(static_cast<std::int64_t>(amount) + 1);
    AddToTotal(1);
    currentlyProducing->SetValue(std::string());
    // Time beyond the requirement is dropped; the next production starts from 0.
    secondsSinceProductionStart->SetValue(0.0f);
}

// Ends the subscriptions only; the active workers are left as they are and are disposed only by a
// level reset.
void CharacterSpawner::Dispose() {
    StopWaitingForQueue();
    disposables.Clear();
}

void CharacterSpawner::StopWaitingForQueue() {
    // The member is emptied before the subscription is disposed, so calling this again, or with
    // nothing waiting, does nothing.
    if (auto waiting = std::exchange(waitingForQueue, nullptr)) waiting->Dispose();
}

void CharacterSpawner::OnResetLevel() {
    // A newer reset takes the place of one still waiting for the queue.
    StopWaitingForQueue();
    // The entries stay with a count of 0 until SpawnStartingRoster replaces the whole roster.
    for (auto& [id, count] : characterAmounts) count = 0;
    // A copy: a worker's Dispose must not change the list under the walk.
    std::vector<CharacterPtr> workers;
    workers.swap(allActiveCharacters);
    for (const CharacterPtr& worker : workers) worker->Dispose();
    // Goes to 0 at once, even if the new crew has to wait, so the total matches the emptied list.
    totalCharacterAmount->SetValue(0);

    // The mine regenerates from the queue; the new roster starts on it. An
    // empty queue goes on at once, else the queue is looked at once a frame
    // at the update, from the next frame on.
    auto isEmpty = presenterActionQueue->IsEmpty();
    // Checked first so that an idle queue gives the new crew within the reset call itself, with no
    // frame in between.
    if (isEmpty->Value()) {
        SpawnStartingRoster();
        return;
    }
    waitingForQueue = Platform::Engine::Engine::RequireCurrent().EveryUpdate().Subscribe(
        [this, isEmpty](const Platform::Runtime::Unit&) {
            if (!isEmpty->Value()) return;
            // Disposing the subscription may destroy this lambda with its captures, so the pointer
            // is copied to a local that outlives it.
            CharacterSpawner* spawner = this;
            spawner->StopWaitingForQueue();
            spawner->SpawnStartingRoster();
        });
}

void CharacterSpawner::SpawnStartingRoster() {
    characterAmounts = LevelCharacterStartingAmounts();
    for (const auto& [id, count] : characterAmounts) {
        for (std::int32_t i = 0; i < count; ++i) allActiveCharacters.push_back(factory->Create(id));
        // Adds to a total the reset has set to 0: the starting roster takes it to 1 and then 2.
        if (count > 0) AddToTotal(count);
    }
    // Ends a production still running from before the reset; clearing the id also puts the
    // required time back to its idle value.
    currentlyProducing->SetValue(std::string());
    secondsSinceProductionStart->SetValue(0.0f);
}

void CharacterSpawner::AddToTotal(std::int64_t count) {
    // The sum is made in 64 bits and clamped, so the total cannot wrap to a negative number and
    // open the capacity check.
    totalCharacterAmount->SetValue(
        Platform::Runtime::SaturateToInt32(static_cast<std::int64_t>(totalCharacterAmount->CurrentValue()) + count));
}

std::int32_t& CharacterSpawner::AmountOf(const std::string& id) {
    for (auto& [key, count] : characterAmounts) {
        if (key == id) return count;
    }
    // An id not yet in the roster is appended with 0, so the first worker of a kind is counted
    // too. Use the returned reference before the roster changes again.
    return characterAmounts.emplace_back(id, 0).second;
}

}  // namespace Halvex::Cragwight::Characters

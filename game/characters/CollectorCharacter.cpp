/*
 * Moves one gem at a time through two fields: targetGem, the gem being walked to, and currentGem,
 * the gem in hand. TickInternal shifts a gem from the first to the second on pick-up and ends in
 * Deliver, which pays it out; DropCarriedGem lets it go without pay. The two are not set together,
 * as a target is chosen only with empty hands and cleared on pick-up. Instances are pooled, so
 * Initialize subscribes at every spawn and Dispose has to end those subscriptions.
 */
#include "game/characters/CollectorCharacter.h"

#include <limits>
#include <optional>
#include <utility>

#include "game/ids/ItemIds.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Characters {

using Platform::Engine::Vector2;

CollectorCharacter::CollectorCharacter(std::shared_ptr<const CollectorCharacterConfig> config,
                                       std::shared_ptr<Mine::IMinePathfinder> pathfinder,
                                       std::shared_ptr<Pipeline> speedPipeline,
                                       DayTime::DayTimeControllerPtr dayTimeController,
                                       Mine::MineControllerPtr mineController,
                                       std::shared_ptr<Halvex::Inventory::IInventoryItemCollection> playerInventory,
                                       Levels::LevelControllerPtr levelController)
    : Character(config, std::move(pathfinder), std::move(speedPipeline), std::move(dayTimeController)),
      config(std::move(config)),
      mineController(std::move(mineController)),
      playerInventory(std::move(playerInventory)),
      levelController(std::move(levelController)) {
    // The parameters hide the members and have been moved from by now, so the checks need this->
    // to see the stored pointers.
    if (!this->mineController) throw Platform::Runtime::ArgumentNullException("mineController");
    if (!this->playerInventory) throw Platform::Runtime::ArgumentNullException("playerInventory");
    if (!this->levelController) throw Platform::Runtime::ArgumentNullException("levelController");
    currentGem = std::make_shared<Platform::Reactive::ReactiveProperty<Mine::CollectibleGemPtr>>();
}

void CollectorCharacter::OnSpawned(ReturnToPool callback) {
    Character::OnSpawned();
    returnToPool = std::move(callback);
}

void CollectorCharacter::Initialize() {
    disposables.Add(levelController->OnResetLevel()->Subscribe([this](int) {
        SetPosition({0, 0});
        DropCarriedGem();
        SetMoveTarget(ReturnTarget, false);
    }));
}

void CollectorCharacter::Dispose() {
    DropCarriedGem();
    Character::Dispose();
    if (returnToPool) returnToPool(shared_from_this());
    disposables.Clear();
}

// Empties the property before disposing the gem, so subscribers hear of the loss first. With empty
// hands nothing happens.
void CollectorCharacter::DropCarriedGem() {
    if (Mine::CollectibleGemPtr gem = currentGem->CurrentValue()) {
        currentGem->SetValue(nullptr);
        gem->Dispose();
    }
}

float CollectorCharacter::MovementSpeedMultiplier() const {
    return currentGem->CurrentValue() ? config->CarryingMovementSpeedMultiplier : 1.0f;
}

void CollectorCharacter::OnSpawnedInternal() {
    DropCarriedGem();
    // Dispose leaves targetGem set, so the target of an earlier use has to be forgotten here.
    targetGem = nullptr;
}

void CollectorCharacter::OnReturnAtNight() {
    if (currentGem->CurrentValue()) Deliver();
    targetGem = nullptr;
}

// Needs a carried gem, which both callers check. The local copy keeps the gem alive until the
// property is cleared.
void CollectorCharacter::Deliver() {
    const Mine::CollectibleGemPtr gem = currentGem->CurrentValue();
    playerInventory->Add(gem->Config()->Rewards.Items(), std::nullopt);
    gem->Dispose();
    currentGem->SetValue(nullptr);
}

void CollectorCharacter::TickInternal(float) {
    if (currentGem->CurrentValue()) {
        if (Vector2::Distance(Position(), WorldOf(ReturnTarget)) <= PickUpRange) Deliver();
        return;
    }
    // The gem went inactive before it was reached. By day the next step chooses another in the
    // same tick.
    if (targetGem && !targetGem->IsActive()->Value()) {
        targetGem = nullptr;
        SetMoveTarget(CellOf(Position()), false);
    }
    if (!targetGem && DayTimeController()->IsDay()->Value()) {
        targetGem = GetNextGemTarget();
        if (!targetGem) return;
        SetMoveTarget(targetGem->Position(), false);
    }
    if (targetGem && Vector2::Distance(Position(), WorldOf(targetGem->Position())) <= PickUpRange) {
        Mine::CollectibleGemPtr gem = std::move(targetGem);
        targetGem = nullptr;
        currentGem->SetValue(gem);
        gem->Collect();
        SetMoveTarget(ReturnTarget, false);
    }
}

// The first pass only finds out whether a fuel gem is active; the second then skips all others.
// With fuel 9 cells away and another gem 2 away, the fuel wins. Of equally near gems the earlier
// one in the list stays, and an empty list gives null.
Mine::CollectibleGemPtr CollectorCharacter::GetNextGemTarget() const {
    const auto gems = mineController->ActiveCollectibleGems();
    const std::string fuel = ItemIds::Currencies::Fuel;
    bool fuelOnly = false;
    for (int i = 0; i < gems->Count(); ++i) {
        if ((*gems)[i]->Config()->Id == fuel) {
            fuelOnly = true;
            break;
        }
    }
    const Vector2 from = Position();
    Mine::CollectibleGemPtr best;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < gems->Count(); ++i) {
        const Mine::CollectibleGemPtr& gem = (*gems)[i];
        if (fuelOnly && gem->Config()->Id != fuel) continue;
        const float distance = Vector2::Distance(from, WorldOf(gem->Position()));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = gem;
        }
    }
    return best;
}

}  // namespace Halvex::Cragwight::Characters

/*
 * Counts kills while the game runs and formats the state of the game as text on request. The
 * constructor follows the monsters already active and subscribes to later additions; both ways
 * lead to Follow, which hangs one damage handler on each monster. The handlers share one counter,
 * which Text prints beside values it fetches from the container at each call.
 */
#include "game_presentation/startup/GameRunSummary.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

#include "game/characters/ICharacterSpawner.h"
#include "game/day_time/IDayTimeController.h"
#include "game/defence/enemies/IEnemy.h"
#include "game/defence/health/IHealthController.h"
#include "game/ids/InjectionIds.h"
#include "game/ids/ItemIds.h"
#include "game/levels/ILevelController.h"
#include "inventory/collection/IInventoryItemCollection.h"
#include "platform/runtime/Exceptions.h"
#include "services/sessions/ISessionProvider.h"
#include "toolkit/big_numbers/BigNumber.h"

namespace Halvex::Cragwight::Bootstrapping {

namespace {

using Currencies = ItemIds::Currencies;

// These amounts are read as 32-bit integers and printed in this order. The soft currency is a
// BigNumber, so Text prints it separately, ahead of them.
constexpr const char* IntCurrencies[] = {Currencies::HardCurrency, Currencies::Gold,      Currencies::Gems,
                                         Currencies::Fuel,         Currencies::Currency4, Currencies::Currency5,
                                         Currencies::Currency6};

// Rounds up, so a base with 0.2 health left shows as 1 and not as 0.
std::string Whole(float value) {
    return std::to_string(static_cast<long long>(std::ceil(value)));
}

}  // namespace

GameRunSummary::GameRunSummary(const std::shared_ptr<Halvex::Bootstrapping::BootstrappingContainer>& container)
    : container(container) {
    if (!container || !container->HasValue<Levels::ILevelController>()) {
        throw Platform::Runtime::InvalidOperationException("The summary needs a bootstrapped game");
    }
    auto monsters = container->Get<Levels::ILevelController>()->ActiveMonsters();
    for (int index = 0; index < monsters->Count(); ++index) Follow((*monsters)[index]);
    // Covers the monsters added after the loop above. The handler captures this, which is why the
    // destructor disposes the subscriptions.
    subscriptions.Add(monsters->ObserveAdd()->Subscribe(
        [this](const Platform::Reactive::CollectionAddEvent<Enemies::EnemyPtr>& added) { Follow(added.Value); }));
}

GameRunSummary::~GameRunSummary() {
    subscriptions.Dispose();
}

// Pooled monsters come back for later nights: each is followed once.
void GameRunSummary::Follow(const std::shared_ptr<Platform::Runtime::Object>& object) {
    auto monster = std::dynamic_pointer_cast<Enemies::IEnemy>(object);
    // The insert fails for a monster already known. A second handler on it would count its next
    // death twice.
    if (!monster || !followed.insert(object).second) return;
    // The handler hangs on this controller's own event, so capturing a strong pointer there could
    // keep the controller alive.
    std::weak_ptr<Health::IHealthController> health = monster->HealthController();
    subscriptions.Add(
        monster->HealthController()->OnDamaged()->Subscribe([health, killed = monstersKilled](float damage) {
            auto current = health.lock();
            // A ram is a blow of the largest float, after which the monster
            // is dead by its own hand.
            if (current && current->IsDead() && damage < std::numeric_limits<float>::max() &&
                current->CurrentHealth() + damage > 0.0f) {
                ++*killed;
            }
        }));
}

std::string GameRunSummary::Text() const {
    auto level = container->Get<Levels::ILevelController>();
    auto dayTime = container->Get<DayTime::IDayTimeController>();
    auto inventory = container->Get<Halvex::Inventory::IInventoryItemCollection>();
    auto spawner = container->Get<Characters::ICharacterSpawner>();
    // Monsters have health controllers of the same interface, so the base's is picked by its id.
    auto baseHealth = container->Get<Health::IHealthController>(InjectionIds::PlayerBaseHealth);
    auto sessions = container->Get<SessionManagement::ISessionProvider>();

    std::ostringstream text;
    text << "Level " << level->Level()->Value() << ", day " << level->Day()->Value() << " ("
         << (dayTime->IsDay()->Value() ? "day" : "night") << ")\n";
    text << "Currencies: " << Currencies::SoftCurrency << " "
         << inventory->GetStackableItemAmount<BigNumber>(Currencies::SoftCurrency)->Value().ToInventoryItemString();
    for (const char* id : IntCurrencies) {
        text << ", " << id << " " << inventory->GetStackableItemAmount<std::int32_t>(id)->Value();
    }
    text << "\n";
    text << "Workers " << spawner->TotalCharacterAmount()->Value() << ", monsters killed " << *monstersKilled
         << ", base health " << Whole(baseHealth->CurrentHealth()) << "/" << Whole(baseHealth->MaxHealth()->Value())
         << "\n";
    text << "Session " << sessions->SessionCount()->Value() << "\n";
    return text.str();
}

}  // namespace Halvex::Cragwight::Bootstrapping

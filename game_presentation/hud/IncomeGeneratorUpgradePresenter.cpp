/*
 * Turns one income generator into HUD text and passes upgrade clicks back to it. OnModelChanged
 * registers its subscriptions in ModelSubscriptions; their callbacks capture handles and weak
 * pointers instead of the presenter. The two static helpers convert a tick rate to seconds and a
 * level to its price.
 */
#include "game_presentation/hud/IncomeGeneratorUpgradePresenter.h"

#include <cmath>
#include <memory>

#include "game/ids/ItemIds.h"
#include "inventory/items/IStackableInventoryItem.h"

namespace Halvex::Cragwight::IncomeGenerators::Presentation {

float IncomeGeneratorUpgradePresenter::SecondsBetweenTicks(BigNumber ticksPerSecond) {
    const float rate = ticksPerSecond.ToFloat();
    // Written as a negated comparison so that NaN is rejected along with zero and negative rates.
    if (!(rate > 0) || !std::isfinite(rate)) return 0;
    // A rate of 0.3 gives 333.33, rounded to 333, so 3.33 seconds. Rates above 200 round down to
    // 0.
    return std::round(100.0f / rate) / 100.0f;
}

BigNumber IncomeGeneratorUpgradePresenter::NextLevelSoftCost(const LevelUpgrades::ILevelUpgrade& upgrade) {
    const std::int32_t next = upgrade.CurrentLevel()->Value() + 1;
    if (next > upgrade.MaxLevel()->Value()) return BigNumber::Zero();
    BigNumber cost = BigNumber::Zero();
    for (const auto& item : upgrade.GetCostForLevel(next)) {
        // The cast gives null for items that are not BigNumber stacks. Those and other currencies
        // are skipped, while several soft-currency stacks add up.
        auto stack = std::dynamic_pointer_cast<const Halvex::Inventory::IStackableInventoryItem<BigNumber>>(item);
        if (stack && stack->TypeId() == ItemIds::Currencies::SoftCurrency) cost = cost + stack->Amount();
    }
    return cost;
}

void IncomeGeneratorUpgradePresenter::OnModelChanged(const IncomeGeneratorPtr& generator) {
    if (auto* view = incomeText.Get()) ModelSubscriptions().Add(view->Set<BigNumber>(generator->IncomePerTick(), 0));
    if (auto* view = incomeFrequencyText.Get()) {
        Platform::Engine::Handle<UI::TextView> handle(view);
        ModelSubscriptions().Add(generator->IncomeTicksPerSecond()->Subscribe([handle](const BigNumber& rate) {
            if (auto* live = handle.Get()) live->Set(SecondsBetweenTicks(rate), 0);
        }));
    }
    const LevelUpgrades::LevelUpgradePtr& upgrade = generator->LevelUpgrade();
    // Without an upgrade the income texts stay bound, but level, price and button get no
    // subscription.
    if (!upgrade) return;
    std::weak_ptr<LevelUpgrades::ILevelUpgrade> weak = upgrade;
    Platform::Engine::Handle<UI::TextView> cost(upgradeCostText.Get());
    Platform::Engine::Handle<UI::TextView> level(levelText.Get());
    ModelSubscriptions().Add(upgrade->CurrentLevel()->Subscribe([weak, cost, level](std::int32_t current) {
        auto live = weak.lock();
        if (!live) return;
        if (auto* view = level.Get()) view->Set(current, 0);
        if (auto* view = cost.Get()) view->Set(NextLevelSoftCost(*live), 0);
    }));
    if (auto* button = upgradeButton.Get()) {
        // The click updates no view itself; a changed level reaches the texts through the
        // subscription above.
        ModelSubscriptions().Add(button->OnClickAsObservable()->Subscribe([weak] {
            if (auto live = weak.lock()) live->TryUpgrade();
        }));
    }
}

}  // namespace Halvex::Cragwight::IncomeGenerators::Presentation

#pragma once

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "game/income/IIncomeGenerator.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "scenes_ui/ui/TextView.h"

namespace Halvex::Cragwight::IncomeGenerators::Presentation {

// The income panel of the HUD: what one payment brings, how many seconds
// lie between payments, the upgrade's level and the soft-currency price of
// its next level (0 at the top), and the button that buys it.
class IncomeGeneratorUpgradePresenter final : public ReactiveAssets::ReactiveAssetReferenceComponent<IIncomeGenerator> {
public:
    Platform::Engine::Handle<UI::TextView> incomeText;
    Platform::Engine::Handle<UI::TextView> incomeFrequencyText;
    Platform::Engine::Handle<UI::TextView> upgradeCostText;
    Platform::Engine::Handle<Platform::Engine::Button> upgradeButton;
    Platform::Engine::Handle<UI::TextView> levelText;

    // Seconds between payments at `ticksPerSecond`, to the hundredth; 0 for
    // no payments.
    static float SecondsBetweenTicks(BigNumber ticksPerSecond);
    // The soft-currency part of the next level's price; zero at the top level.
    static BigNumber NextLevelSoftCost(const LevelUpgrades::ILevelUpgrade& upgrade);

protected:
    void OnModelChanged(const IncomeGeneratorPtr& generator) override;
};

}  // namespace Halvex::Cragwight::IncomeGenerators::Presentation

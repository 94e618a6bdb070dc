#pragma once

#include <memory>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "game/buildings/IBuilding.h"
#include "game/buildings/IIdleCurrencyProducer.h"
#include "game/characters/ICharacterSpawner.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Slider.h"

namespace Halvex::Cragwight::Buildings::Presentation {

// The production bar of a building: the gold producer's progress to its
// next unit, or the worker being trained; hidden at 0, for other buildings
// and for an empty slot.
class BuildingProgressBarPresenter final : public ReactiveAssets::ReactiveAssetReferenceComponent<IBuilding> {
public:
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<IIdleCurrencyProducer>> idleCurrencyProducer;
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<Characters::ICharacterSpawner>> characterSpawner;
    Platform::Engine::Handle<Platform::Engine::Slider> progressBar;

protected:
    bool InvokeOnModelChangedWhenModelIsNull() const override { return true; }
    void OnModelChanged(const BuildingPtr& building) override;

private:
    void ShowProgress(float value);
    void Follow(const Platform::Reactive::ReadOnlyReactivePropertyPtr<float>& progress);
};

}  // namespace Halvex::Cragwight::Buildings::Presentation

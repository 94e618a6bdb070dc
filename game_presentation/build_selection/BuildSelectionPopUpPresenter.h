#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/pooled_presenters/PooledReactiveAssetReferenceComponents.h"
#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "inventory/presentation/IInventoryItemPresentationProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "platform/reactive/CompositeDisposable.h"
#include "scenes_ui/scene_management/SceneRoot.h"
#include "scenes_ui/ui/TextView.h"

namespace Halvex::Cragwight::Presentation {

// What a build pop-up shows: the list of what can be chosen, the chosen
// entry's name, description and cost, and the button that builds it. The
// turret, building and worker pop-ups differ only in their controller
// (Selection: see SelectableConfigPresenter, plus
//   static std::span<const std::shared_ptr<Config>> Available(Controller&);
//   static void Build(Controller&, const Config&);
//   static constexpr const char* EmptySelectionText;)
// and in what may hide the build button (CanBuildNow).
template <class Selection>
class BuildSelectionPopUpPresenter
    : public ReactiveAssets::ReactiveAssetReferenceComponent<typename Selection::Controller> {
public:
    using Config = typename Selection::Config;
    using Controller = typename Selection::Controller;

    // The cost of an entry in its cost views.
    static constexpr const char* CostFormat = "{amount} {sprite}";

    ReactiveAssets::PooledReactiveAssetReferenceComponents<Config> configPresenters;
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<Inventory::IInventoryItemPresentationProvider>>
        inventoryItemPresentationProvider;
    Platform::Engine::Handle<Platform::Engine::Button> buildButton;
    Platform::Engine::Handle<UI::TextView> nameView;
    Platform::Engine::Handle<UI::TextView> descriptionView;
    std::vector<Platform::Engine::Handle<UI::TextView>> costViews;

protected:
    void OnModelChanged(const std::shared_ptr<Controller>& model) override {
        current = model;
        configPresenters.Fill(Selection::Available(*model));
        if (auto* button = buildButton.Get()) {
            std::weak_ptr<Controller> weak = model;
            this->ModelSubscriptions().Add(
                SceneManagement::SceneManagementExtensions::SubscribeWhereSceneIsInteractable(
                    *button->OnClickAsObservable(), *this, [weak](const Platform::Runtime::Unit&) {
                        std::shared_ptr<Controller> owner = weak.lock();
                        if (!owner) return;
                        if (std::shared_ptr<const Config> chosen = Selection::Selected(*owner)->Value())
                            Selection::Build(*owner, *chosen);
                    }));
        }
        this->ModelSubscriptions().Add(Selection::Selected(*model)->Subscribe(
            [this](const std::shared_ptr<const Config>& selected) { ShowSelection(selected); }));
    }

    void OnModelChangedToNull() override {
        current.reset();
        costSubscriptions.Clear();
        if (configPresenters.FilledActiveComponents()) configPresenters.Clear();
    }

    void OnDestroy() override { costSubscriptions.Dispose(); }

    // Whether the build button may show for a chosen entry now.
    virtual bool CanBuildNow(Controller&) const { return true; }

    // Shows or hides the build button for the current choice.
    void RefreshBuildButton() {
        auto* button = buildButton.Get();
        if (button == nullptr || !current) return;
        const bool shown = Selection::Selected(*current)->Value() != nullptr && CanBuildNow(*current);
        button->GetGameObject().SetActive(shown);
    }

    const std::shared_ptr<Controller>& Current() const { return current; }

private:
    void ShowSelection(const std::shared_ptr<const Config>& selected) {
        costSubscriptions.Clear();
        if (!selected) {
            if (auto* view = nameView.Get()) view->Set("");
            if (auto* view = descriptionView.Get()) view->Set(Selection::EmptySelectionText);
            for (const auto& view : costViews) {
                if (auto* live = view.Get()) live->GetGameObject().SetActive(false);
            }
            if (auto* button = buildButton.Get()) button->GetGameObject().SetActive(false);
            return;
        }
        RefreshBuildButton();
        if (auto* view = nameView.Get()) view->Set(selected->DisplayName);
        if (auto* view = descriptionView.Get()) view->Set(selected->Description);
        std::size_t index = 0;
        if (!selected->Cost.empty() && !inventoryItemPresentationProvider)
            throw Platform::Runtime::NullReferenceException("A build pop-up has no presentation provider");
        for (const Inventory::InventoryItemPtr& item : selected->Cost) {
            if (index >= costViews.size())
                throw Platform::Runtime::InvalidOperationException(
                    "A build pop-up has fewer cost views than the cost of " + selected->Id + " has items");
            if (UI::TextView* view = costViews[index].Get()) {
                costSubscriptions.Add(
                    inventoryItemPresentationProvider->Value()->Present(*item, CostFormat, *view, nullptr));
                view->GetGameObject().SetActive(true);
            }
            ++index;
        }
        for (; index < costViews.size(); ++index) {
            if (auto* view = costViews[index].Get()) view->GetGameObject().SetActive(false);
        }
    }

    std::shared_ptr<Controller> current;
    // The cost labels of the choice shown.
    Platform::Reactive::CompositeDisposable costSubscriptions;
};

}  // namespace Halvex::Cragwight::Presentation

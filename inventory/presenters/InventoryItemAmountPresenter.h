#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "inventory/items/IInventoryItem.h"
#include "inventory/items/IStackableInventoryItem.h"
#include "inventory/items/InventoryAmount.h"
#include "inventory/presentation/IInventoryItemPresentationProvider.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Image.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/IDisposable.h"
#include "scenes_ui/flying_icons/IFlyingIconsController.h"
#include "scenes_ui/ui/TextView.h"

namespace Halvex::Inventory::Presentation {

// The building block that presenters embed to show one item's amount: it
// writes every label through the presentation provider, gives the images
// the item's icon and tints the graphics. The amount is shown less the
// icons still flying to the listed counters (none listed: as it is).
class InventoryItemAmountPresenter final : public Platform::Runtime::IDisposable {
public:
    struct TextFormatOverride {
        std::string TypeId;
        std::string Format;
    };
    // One label with its default format and per-type overrides.
    struct Text {
        std::string Format;
        Platform::Engine::Handle<UI::TextView> TextView;
        std::vector<TextFormatOverride> Overrides;

        // The format of the first override naming the type id exactly, else
        // Format (also for an empty id).
        const std::string& GetFormatForType(std::string_view typeId) const;
    };

    InventoryItemAmountPresenter() = default;
    InventoryItemAmountPresenter(const InventoryItemAmountPresenter&) = delete;
    InventoryItemAmountPresenter& operator=(const InventoryItemAmountPresenter&) = delete;
    ~InventoryItemAmountPresenter() override { modelSubscriptions.Dispose(); }

    // A stack goes to the stack form (int, float, BigNumber, tested in that
    // order); any other item shows the int amount 1 of its type id.
    void Present(const InventoryItemPtr& model);
    // A snapshot of the stack's current amount.
    template <InventoryAmount T>
    void Present(const IStackableInventoryItem<T>& stackableInventoryItem) {
        Present<T>(stackableInventoryItem.TypeId(), stackableInventoryItem.Amount());
    }
    template <InventoryAmount T>
    void Present(std::string_view typeId, T amount) {
        PresentWith(typeId,
                    [&](const std::string& format, UI::TextView& view, const FlyingIconsControllers& controllers) {
                        return Provider().Present(typeId, format, view, amount, &controllers);
                    });
    }
    // Keeps the labels at the live amount.
    template <InventoryAmount T>
    void Present(std::string_view typeId, const Platform::Reactive::ReadOnlyReactivePropertyPtr<T>& amount) {
        PresentWith(typeId,
                    [&](const std::string& format, UI::TextView& view, const FlyingIconsControllers& controllers) {
                        return Provider().Present(typeId, format, view, amount, &controllers);
                    });
    }

    // Ends the current presentation and empties every label; icons and tints
    // stay.
    void Clear();
    void Dispose() override { Clear(); }

    // Editor-set.
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<IInventoryItemPresentationProvider>> presentationProvider;
    std::vector<std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<FlyingIcons::IFlyingIconsController>>>
        flyingIconsControllers;
    std::vector<Text> texts;
    std::vector<Platform::Engine::Handle<Platform::Engine::Image>> images;
    PresentationGraphics primaryColorImages;
    PresentationGraphics secondaryColorImages;

private:
    template <class WriteText>
    void PresentWith(std::string_view typeId, WriteText writeText) {
        modelSubscriptions.Clear();
        const FlyingIconsControllers controllers = CurrentControllers();
        for (const Text& text : texts) {
            const std::string& format = text.GetFormatForType(typeId);
            modelSubscriptions.Add(writeText(format, *text.TextView, controllers));
        }
        PresentLooks(typeId);
    }
    IInventoryItemPresentationProvider& Provider() const;
    FlyingIconsControllers CurrentControllers() const;
    void PresentLooks(std::string_view typeId);

    Platform::Reactive::CompositeDisposable modelSubscriptions;
};

}  // namespace Halvex::Inventory::Presentation

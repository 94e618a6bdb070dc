/*
 * Shows an item by passing its type id and amount to the bound provider. Present(model) picks the
 * amount type, after which the header's templates write the labels and call PresentLooks for icons
 * and tints; the handles gather in modelSubscriptions until the next presentation or Clear().
 */
#include "inventory/presenters/InventoryItemAmountPresenter.h"

#include <cstdint>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Inventory::Presentation {

// The first match wins, so a later override of the same type id has no effect. The returned
// reference points into this Text.
const std::string& InventoryItemAmountPresenter::Text::GetFormatForType(std::string_view typeId) const {
    if (Overrides.empty() || typeId.empty()) return Format;
    for (const TextFormatOverride& entry : Overrides)
        if (entry.TypeId == typeId) return entry.Format;
    return Format;
}

void InventoryItemAmountPresenter::Present(const InventoryItemPtr& model) {
    if (!model) throw Platform::Runtime::ArgumentNullException("model");
    if (auto stack = std::dynamic_pointer_cast<const IStackableInventoryItem<std::int32_t>>(model)) {
        Present<std::int32_t>(*stack);
    } else if (auto stack = std::dynamic_pointer_cast<const IStackableInventoryItem<float>>(model)) {
        Present<float>(*stack);
    } else if (auto stack = std::dynamic_pointer_cast<const IStackableInventoryItem<BigNumber>>(model)) {
        Present<BigNumber>(*stack);
    } else {
        // Without an amount of its own the item counts as one.
        Present<std::int32_t>(model->TypeId(), 1);
    }
}

void InventoryItemAmountPresenter::Clear() {
    // Subscriptions end before the labels are emptied; otherwise a live update could write text
    // again.
    modelSubscriptions.Clear();
    for (const Text& text : texts)
        if (text.TextView) text.TextView->Set(std::string_view());
}

IInventoryItemPresentationProvider& InventoryItemAmountPresenter::Provider() const {
    if (!presentationProvider)
        throw Platform::Runtime::NullReferenceException("InventoryItemAmountPresenter has no presentationProvider");
    std::shared_ptr<IInventoryItemPresentationProvider> provider = presentationProvider->Value();
    if (!provider) throw Platform::Runtime::NullReferenceException("No inventory item presentation provider is bound");
    return *provider;
}

// Built afresh for each presentation, so a controller bound later is deducted only from the next
// Present on.
FlyingIconsControllers InventoryItemAmountPresenter::CurrentControllers() const {
    // An asset that holds no controller yet subtracts nothing.
    FlyingIconsControllers controllers;
    controllers.reserve(flyingIconsControllers.size());
    for (const auto& asset : flyingIconsControllers)
        if (asset && asset->Value()) controllers.push_back(asset->Value());
    return controllers;
}

void InventoryItemAmountPresenter::PresentLooks(std::string_view typeId) {
    IInventoryItemPresentationProvider& provider = Provider();
    for (const auto& image : images)
        if (image) provider.Present(typeId, *image);
    modelSubscriptions.Add(provider.Present(typeId, &primaryColorImages, &secondaryColorImages));
}

}  // namespace Halvex::Inventory::Presentation

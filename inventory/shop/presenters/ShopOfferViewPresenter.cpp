/*
 * Spreads the parts of an offer over the presenters placed for them. Options, rewards and
 * requirements each go through Distribute with their own presenter list, and a view's TrySetUp
 * both tests the kind and binds the item.
 */
#include "inventory/shop/presenters/ShopOfferViewPresenter.h"

namespace Halvex::Shop::Presentation {

namespace {

// Offers each item to the first unused presenter that takes it.
template <class View, class Item, class SetUp>
void Distribute(const std::vector<Platform::Engine::Handle<Platform::Engine::Component>>& presenters,
                const std::vector<Item>& items, SetUp setUp) {
    // Fresh for each call, so every presenter is open again when the offer changes.
    std::vector<bool> used(presenters.size(), false);
    for (const Item& item : items) {
        for (std::size_t i = 0; i < presenters.size(); ++i) {
            if (used[i] || !presenters[i]) continue;
            // Null when the component does not implement the view interface; such an entry is
            // passed over.
            auto* view = dynamic_cast<View*>(presenters[i].Get());
            // With presenters for kinds B and A, in that order, items A and B land on the second
            // and the first.
            if (view && setUp(*view, item)) {
                used[i] = true;
                break;
            }
        }
    }
}

}  // namespace

void ShopOfferViewPresenter::OnModelChanged(const std::shared_ptr<ShopOfferController>& offer) {
    if (title) title->Set(offer->DisplayTitle);
    Distribute<IShopOfferPurchaseOptionView>(
        optionPresenters, offer->PurchaseOptions(),
        [&offer](IShopOfferPurchaseOptionView& view, const auto& option) { return view.TrySetUp(offer, option); });
    Distribute<IShopOfferRewardView>(
        rewardPresenters, offer->PurchaseRewards(),
        [](IShopOfferRewardView& view, const auto& reward) { return view.TrySetUp(reward); });
    // Flattened option by option: options with two and one requirements give three items to
    // distribute.
    std::vector<std::shared_ptr<IReadOnlyPurchaseOptionRequirement>> requirements;
    for (const auto& option : offer->PurchaseOptions())
        for (const auto& requirement : option->Requirements()) requirements.push_back(requirement);
    Distribute<IPurchaseOptionRequirementView>(
        requirementPresenters, requirements,
        [](IPurchaseOptionRequirementView& view, const auto& requirement) { return view.TrySetUp(requirement); });
}

}  // namespace Halvex::Shop::Presentation

/*
 * Provides what the presenter tests need around an amount presenter: a flying-icons controller
 * moved by hand, a wrapper that puts a value into a reactive asset, and a kit of configs, labels
 * and wiring. A test makes a label, wires it to a presenter so that the text goes through the
 * kit's provider, and reads the result back without its monospace tags.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive_assets/ReactiveAsset.h"
#include "inventory/presentation/InventoryItemPresentationProvider.h"
#include "inventory/presenters/InventoryItemAmountPresenter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/reactive/ReactiveProperty.h"
#include "scenes_ui/flying_icons/IFlyingIconsController.h"
#include "scenes_ui/ui/TextView.h"

namespace Halvex::Inventory::Testing {

// A counter's books of icons in flight, set by the test; bursts are kept.
class FakeFlyingIcons final : public FlyingIcons::IFlyingIconsController {
public:
    Platform::Reactive::ReactiveProperty<std::int32_t> outstanding{0};
    std::vector<std::pair<std::int32_t, std::int32_t>> bursts;  // (count, max particles)

    Platform::Reactive::IReadOnlyReactiveProperty<std::int32_t>& OutstandingCount() override { return outstanding; }
    void AddConsumer(FlyingIcons::IFlyingIconsBurstConsumer&) override {}
    void RemoveConsumer(FlyingIcons::IFlyingIconsBurstConsumer&) override {}
    void Burst(Platform::Engine::Vector3, std::int32_t count, std::int32_t overrideMaxParticleCount) override {
        bursts.emplace_back(count, overrideMaxParticleCount);
    }
    Platform::Tasks::Task<void> BurstAsync(Platform::Engine::Vector3 source, std::int32_t count,
                                           std::int32_t overrideMaxParticleCount) override {
        // Goes through Burst so that both forms are recorded alike, then returns an already
        // finished task, so an awaiting caller has nothing to wait for. The outstanding count is
        // not moved.
        Burst(source, count, overrideMaxParticleCount);
        return Platform::Tasks::CompletedTask();
    }
};

// Callers name V, the interface the asset is for, so a shared pointer to a concrete class converts
// on the way in, as when an InventoryItemCollection is passed for IInventoryItemCollection.
template <class V>
std::shared_ptr<ReactiveAssets::ReactiveAsset<V>> AssetOf(const typename ReactiveAssets::Held<V>& value) {
    auto asset = std::make_shared<ReactiveAssets::ReactiveAsset<V>>();
    // The reset comes first, so the value set after it is the one the asset ends up holding.
    asset->ResetValue();
    asset->SetValue(value);
    return asset;
}

// Presentation configs for the currencies the tests use ("{amount} {name}"
// reads "5 Rubies"), a label maker and an amount presenter wired to them.
struct PresentationKit {
    static std::shared_ptr<InventoryItemPresentationConfig> Config(const char* id, const char* singular,
                                                                   const char* plural) {
        return InventoryItemPresentationConfig::Builder()
            .SetTypeId(id)
            .SetSingular(singular)
            .SetPlural(plural)
            .SetTextSpriteTag("<sprite>")
            .Build();
    }

    // The provider takes these configs and the asset takes the provider, so the three members must
    // stay in this order.
    std::vector<std::shared_ptr<InventoryItemPresentationConfig>> configs{
        Config("soft-currency", "Coin", "Coins"), Config("hard-currency", "Gem", "Gems"),
        Config("currency-1", "Ruby", "Rubies"), Config("currency-2", "Opal", "Opals"),
        Config("golden-pick", "Golden pick", "Golden picks")};
    std::shared_ptr<IInventoryItemPresentationProvider> provider =
        std::make_shared<InventoryItemPresentationProvider>(configs);
    std::shared_ptr<ReactiveAssets::ReactiveAsset<IInventoryItemPresentationProvider>> providerAsset =
        AssetOf<IInventoryItemPresentationProvider>(provider);

    // A label on its own object under `parent` (or a new root).
    static UI::TextView& MakeLabel(Platform::Engine::GameObject& parent, const std::string& name) {
        Platform::Engine::GameObject& object = parent.CreateChild(name);
        auto& label = object.AddComponent<Platform::Engine::Label>();
        auto& view = object.AddComponent<UI::TextView>();
        view.text = label;
        return view;
    }
    // The label's text without the monospace tags around amounts.
    static std::string TextOf(const UI::TextViewBase& view) {
        std::string text = view.GetText();
        // The search resumes where the tag was cut out, since the text behind it has moved up to
        // that place. An opening tag with 0.56em loses 15 characters, up to and including its
        // bracket, and the closing tag is 9 long.
        for (std::size_t at = text.find("<mspace="); at != std::string::npos; at = text.find("<mspace=", at))
            text.erase(at, text.find('>', at) - at + 1);
        for (std::size_t at = text.find("</mspace>"); at != std::string::npos; at = text.find("</mspace>", at))
            text.erase(at, 9);
        return text;
    }

    // One label with the format, wired to the provider.
    void Wire(Presentation::InventoryItemAmountPresenter& presenter, UI::TextView& view,
              std::string format = "{amount} {name}") const {
        presenter.presentationProvider = providerAsset;
        // Each call adds a label to the presenter's list, so one presenter can feed several. The
        // last field is left empty: no type id has a format of its own.
        presenter.texts.push_back({std::move(format), view, {}});
    }
};

}  // namespace Halvex::Inventory::Testing

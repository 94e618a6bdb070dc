/*
 * Declares the provider that resolves a type id to its shared config and presents labels, icons
 * and colours from it. The overrides are the entry points; the amount overloads funnel into two
 * private templates, one for fixed and one for live amounts, and the label text comes from Render.
 * The config map is filled by the constructor and only read afterwards, with GetConfigCore as the
 * single lookup.
 */
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "inventory/presentation/IInventoryItemPresentationProvider.h"

namespace Halvex::Inventory {

// The provider over one config per item type, keyed by TypeId. Two configs
// of one type id, an empty type id (this library's "none") or a null config
// make the constructor throw ArgumentException (ArgumentNullException for
// the latter two).
//
// A label handle also ends its label's updates when the last copy of it is
// dropped; the label must outlive the handle.
class InventoryItemPresentationProvider final : public IInventoryItemPresentationProvider {
public:
    // The span is read only during the call, but the configs stay shared with the caller; TypeId
    // is copied as the key, so changing it later does not move the entry.
    explicit InventoryItemPresentationProvider(
        std::span<const std::shared_ptr<InventoryItemPresentationConfig>> configs);

    // The text of one amount in a format, as the labels show it.
    template <InventoryAmount T>
    static std::string Render(const InventoryItemPresentationConfig& config, std::string_view format, T amount);

protected:
    void PresentSpriteCore(std::string_view typeId, Platform::Engine::Image& image) override;
    // Keeps no reference to the item: the amount is read once, and an item that is no stack counts
    // as 1.
    Platform::Reactive::DisposablePtr PresentItemCore(const IInventoryItem& item, std::string_view format,
                                                      UI::TextView& textView,
                                                      const FlyingIconsControllers* controllers) override;
    // Fixed amounts. With null controllers the label is written once and the returned handle is
    // empty; otherwise it keeps deducting the icons in flight.
    Platform::Reactive::DisposablePtr PresentAmountCore(std::string_view id, std::string_view format,
                                                        UI::TextView& textView, std::int32_t amount,
                                                        const FlyingIconsControllers* controllers) override;
    Platform::Reactive::DisposablePtr PresentAmountCore(std::string_view id, std::string_view format,
                                                        UI::TextView& textView, float amount,
                                                        const FlyingIconsControllers* controllers) override;
    Platform::Reactive::DisposablePtr PresentAmountCore(std::string_view id, std::string_view format,
                                                        UI::TextView& textView, BigNumber amount,
                                                        const FlyingIconsControllers* controllers) override;
    // Live amounts. A null property throws ArgumentNullException, and the handle must be kept for
    // the label to go on following.
    Platform::Reactive::DisposablePtr PresentAmountCore(
        std::string_view id, std::string_view format, UI::TextView& textView,
        const Platform::Reactive::ReadOnlyReactivePropertyPtr<std::int32_t>& amount,
        const FlyingIconsControllers* controllers) override;
    Platform::Reactive::DisposablePtr PresentAmountCore(
        std::string_view id, std::string_view format, UI::TextView& textView,
        const Platform::Reactive::ReadOnlyReactivePropertyPtr<float>& amount,
        const FlyingIconsControllers* controllers) override;
    Platform::Reactive::DisposablePtr PresentAmountCore(
        std::string_view id, std::string_view format, UI::TextView& textView,
        const Platform::Reactive::ReadOnlyReactivePropertyPtr<BigNumber>& amount,
        const FlyingIconsControllers* controllers) override;
    // Either list may be null, which leaves those graphics alone.
    Platform::Reactive::DisposablePtr PresentColorsCore(std::string_view itemId,
                                                        const PresentationGraphics* primaryColorImages,
                                                        const PresentationGraphics* secondaryColorImages) override;
    // Throws KeyNotFoundException for an unknown id instead of returning null.
    std::shared_ptr<const InventoryItemPresentationConfig> GetConfigCore(std::string_view typeId) const override;

private:
    // Together with std::equal_to<> this lets find() take a string_view without building a
    // std::string.
    struct KeyHash {
        using is_transparent = void;
        // Stored strings convert to string_view, so key and lookup are hashed by the same
        // function, as the map requires.
        std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };

    template <InventoryAmount T>
    Platform::Reactive::DisposablePtr PresentPlain(std::string_view id, std::string_view format, UI::TextView& textView,
                                                   T amount, const FlyingIconsControllers* controllers);
    template <InventoryAmount T>
    Platform::Reactive::DisposablePtr PresentObserved(std::string_view id, std::string_view format,
                                                      UI::TextView& textView,
                                                      const Platform::Reactive::ReadOnlyReactivePropertyPtr<T>& amount,
                                                      const FlyingIconsControllers* controllers);

    std::unordered_map<std::string, std::shared_ptr<const InventoryItemPresentationConfig>, KeyHash, std::equal_to<>>
        configs;
};

}  // namespace Halvex::Inventory

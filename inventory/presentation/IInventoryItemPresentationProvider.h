#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "inventory/items/IInventoryItem.h"
#include "inventory/items/IStackableInventoryItem.h"
#include "inventory/items/InventoryAmount.h"
#include "inventory/presentation/InventoryItemPresentationConfig.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Object.h"
#include "scenes_ui/flying_icons/IFlyingIconsController.h"
#include "scenes_ui/ui/TextView.h"

namespace Halvex::Inventory {

// The counters whose icons in flight an amount is shown without; a null
// pointer for "none" (the amount is then shown as it is).
using FlyingIconsControllers = std::vector<std::shared_ptr<FlyingIcons::IFlyingIconsController>>;
// Graphics to tint; a null pointer skips the list.
using PresentationGraphics = std::vector<Platform::Engine::Handle<Platform::Engine::Graphic>>;

namespace detail {
template <class P>
concept ReadOnlyPropertyOfValue = requires {
    typename P::ValueType;
}
&&std::derived_from<P, Platform::Reactive::IReadOnlyReactiveProperty<typename P::ValueType>>;

template <class T>
struct IsSharedPointer : std::false_type {};
template <class T>
struct IsSharedPointer<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

// How every item type looks, for labels, icons and tints. Text formats are
// free strings with three tokens, replaced in this order over the whole
// text: "{amount}" (the amount's short text), "{name}" (the singular name
// for an amount of exactly 1, else the plural) and "{sprite}" (the type's
// inline icon tag). Counters can show an amount less the reward icons still
// flying towards them, so the number climbs as each icon lands.
//
// The text forms return the handle that keeps the label current; the caller
// disposes it when the label shows something else, and the label must
// outlive it. A type id without a config throws KeyNotFoundException.
class IInventoryItemPresentationProvider : public virtual Platform::Runtime::Object {
public:
    ~IInventoryItemPresentationProvider() override = default;

    // Gives the image the type's icon for the larger side of its rectangle.
    void Present(std::string_view typeId, Platform::Engine::Image& image) { PresentSpriteCore(typeId, image); }
    void Present(const IInventoryItem& item, Platform::Engine::Image& image) {
        PresentSpriteCore(item.TypeId(), image);
    }

    // A stack: its current amount (see the plain-amount form); any other
    // item: written once with the amount 1, and the handle does nothing.
    Platform::Reactive::DisposablePtr Present(const IInventoryItem& item, std::string_view format,
                                              UI::TextView& textView, const FlyingIconsControllers* controllers) {
        return PresentItemCore(item, format, textView, controllers);
    }

    // Keeps the label at the live amount (less the icons in flight when
    // controllers are given); the first text is written during the call.
    // T is int, float or BigNumber; another T throws NotImplementedException.
    template <class P>
    requires detail::ReadOnlyPropertyOfValue<P> Platform::Reactive::DisposablePtr Present(
        std::string_view id, std::string_view format, UI::TextView& textView, const std::shared_ptr<P>& amount,
        const FlyingIconsControllers* controllers) {
        using T = typename P::ValueType;
        if constexpr (InventoryAmount<T>) {
            if (!amount) throw Platform::Runtime::ArgumentNullException("amount");
            return PresentAmountCore(id, format, textView, Platform::Reactive::ReadOnlyReactivePropertyPtr<T>(amount),
                                     controllers);
        } else {
            throw Platform::Runtime::NotImplementedException();
        }
    }

    // Writes the amount; with controllers it then follows their icons in
    // flight, writing the amount less the units still flying. T is int,
    // float or BigNumber; another T throws NotImplementedException.
    template <class T>
    requires(!detail::IsSharedPointer<T>::value) Platform::Reactive::DisposablePtr
        Present(std::string_view id, std::string_view format, UI::TextView& textView, T amount,
                const FlyingIconsControllers* controllers) {
        if constexpr (InventoryAmount<T>) {
            return PresentAmountCore(id, format, textView, amount, controllers);
        } else {
            throw Platform::Runtime::NotImplementedException();
        }
    }

    // Tints the first list with the type's primary colour and the second
    // with its secondary one; a null list is skipped (without looking up the
    // config). The handle does nothing.
    Platform::Reactive::DisposablePtr Present(const IInventoryItem& item,
                                              const PresentationGraphics* primaryColorImages,
                                              const PresentationGraphics* secondaryColorImages) {
        return PresentColorsCore(item.TypeId(), primaryColorImages, secondaryColorImages);
    }
    Platform::Reactive::DisposablePtr Present(std::string_view itemId, const PresentationGraphics* primaryColorImages,
                                              const PresentationGraphics* secondaryColorImages) {
        return PresentColorsCore(itemId, primaryColorImages, secondaryColorImages);
    }

    std::shared_ptr<const InventoryItemPresentationConfig> GetConfig(const IInventoryItem& item) const {
        return GetConfigCore(item.TypeId());
    }
    std::shared_ptr<const InventoryItemPresentationConfig> GetConfig(std::string_view typeId) const {
        return GetConfigCore(typeId);
    }

protected:
    virtual void PresentSpriteCore(std::string_view typeId, Platform::Engine::Image& image) = 0;
    virtual Platform::Reactive::DisposablePtr PresentItemCore(const IInventoryItem& item, std::string_view format,
                                                              UI::TextView& textView,
                                                              const FlyingIconsControllers* controllers) = 0;
    virtual Platform::Reactive::DisposablePtr PresentAmountCore(std::string_view id, std::string_view format,
                                                                UI::TextView& textView, std::int32_t amount,
                                                                const FlyingIconsControllers* controllers) = 0;
    virtual Platform::Reactive::DisposablePtr PresentAmountCore(std::string_view id, std::string_view format,
                                                                UI::TextView& textView, float amount,
                                                                const FlyingIconsControllers* controllers) = 0;
    virtual Platform::Reactive::DisposablePtr PresentAmountCore(std::string_view id, std::string_view format,
                                                                UI::TextView& textView, BigNumber amount,
                                                                const FlyingIconsControllers* controllers) = 0;
    virtual Platform::Reactive::DisposablePtr PresentAmountCore(
        std::string_view id, std::string_view format, UI::TextView& textView,
        const Platform::Reactive::ReadOnlyReactivePropertyPtr<std::int32_t>& amount,
        const FlyingIconsControllers* controllers) = 0;
    virtual Platform::Reactive::DisposablePtr PresentAmountCore(
        std::string_view id, std::string_view format, UI::TextView& textView,
        const Platform::Reactive::ReadOnlyReactivePropertyPtr<float>& amount,
        const FlyingIconsControllers* controllers) = 0;
    virtual Platform::Reactive::DisposablePtr PresentAmountCore(
        std::string_view id, std::string_view format, UI::TextView& textView,
        const Platform::Reactive::ReadOnlyReactivePropertyPtr<BigNumber>& amount,
        const FlyingIconsControllers* controllers) = 0;
    virtual Platform::Reactive::DisposablePtr PresentColorsCore(std::string_view itemId,
                                                                const PresentationGraphics* primaryColorImages,
                                                                const PresentationGraphics* secondaryColorImages) = 0;
    virtual std::shared_ptr<const InventoryItemPresentationConfig> GetConfigCore(std::string_view typeId) const = 0;
};

}  // namespace Halvex::Inventory

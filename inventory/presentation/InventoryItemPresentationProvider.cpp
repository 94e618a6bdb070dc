/*
 * Turns item ids and amounts into label text, icons and tints, using the config looked up by type
 * id. A fixed amount goes through PresentPlain, which writes the label once and adds an
 * AmountLabel only when controllers are given; a live amount goes through PresentObserved, which
 * leaves all writing to an AmountLabel. Both paths end in Render, so they format alike. An
 * AmountLabel must be owned by a shared_ptr before one of its Follow methods is called, and is
 * itself the handle the caller gets.
 */
#include "inventory/presentation/InventoryItemPresentationProvider.h"

#include <concepts>
#include <utility>
#include <vector>

#include "inventory/items/InventoryAmounts.h"
#include "platform/reactive/ValueEquality.h"
#include "platform/runtime/IDisposable.h"
#include "scenes_ui/ui/NumericAbbreviationHelpers.h"

namespace Halvex::Inventory {

using Platform::Reactive::DisposablePtr;
using Platform::Reactive::ReadOnlyReactivePropertyPtr;

namespace {

// The advance of every amount character, so counters keep their width.
constexpr float AmountMonoSpace = 0.56f;

// Replaces in place, left to right. The token must not be empty, since find would then match at
// every position and the loop would never end.
void ReplaceAll(std::string& text, std::string_view token, std::string_view replacement) {
    std::size_t at = 0;
    while ((at = text.find(token, at)) != std::string::npos) {
        text.replace(at, token.size(), replacement);
        // Continues behind the inserted text, so a replacement that contains the token itself is
        // not expanded again.
        at += replacement.size();
    }
}

// Clamps only its own copy of the amount: with DoNotPresentNegativeAmount set, -3 is formatted as
// 0 while the caller still holds -3.
template <InventoryAmount T>
std::string AmountText(const InventoryItemPresentationConfig& config, T amount) {
    if constexpr (std::same_as<T, BigNumber>) {
        if (config.DoNotPresentNegativeAmount) amount = BigNumber::Max(BigNumber::Zero(), amount);
        return amount.ToInventoryItemString();
    } else if constexpr (std::same_as<T, float>) {
        // NaN is not above zero either.
        if (config.DoNotPresentNegativeAmount && !(amount > 0.0f)) amount = 0.0f;
        return UI::FloatExtensionMethods::ToAbbreviatedCurrencyString(amount, AmountMonoSpace);
    } else {
        if (config.DoNotPresentNegativeAmount && amount <= 0) amount = 0;
        return UI::IntExtensionMethods::ToAbbreviatedCurrencyString(amount, AmountMonoSpace);
    }
}

template <InventoryAmount T>
bool IsExactlyOne(T amount) {
    if constexpr (std::same_as<T, BigNumber>) {
        return amount == BigNumber(1);
    } else {
        return amount == T{1};
    }
}

// An amount less the units in flight. Ints saturate rather than wrap.
template <InventoryAmount T>
T Less(T amount, std::int64_t inFlight) {
    if constexpr (std::same_as<T, BigNumber>) {
        return amount - BigNumber(InventoryAmounts::Saturate(inFlight));
    } else if constexpr (std::same_as<T, float>) {
        return amount - static_cast<float>(inFlight);
    } else {
        // Subtracts in 64 bits first: -2147483648 less 1 is -2147483649 there, which an int32
        // could not hold, and only then narrows.
        return InventoryAmounts::Saturate(static_cast<std::int64_t>(amount) - inFlight);
    }
}

// One label kept at an amount (a fixed one or a live one), less the icons
// flying towards the given counters. The subscriptions hold it weakly, so
// dropping the last handle ends it like Dispose does; a handler holds it for
// its own run, so disposing it from inside a render is safe.
template <InventoryAmount T>
class AmountLabel final : public Platform::Runtime::IDisposable, public std::enable_shared_from_this<AmountLabel<T>> {
public:
    // Only stores its arguments and subscribes to nothing, because weak_from_this() is still empty
    // while the constructor runs; the Follow methods do that afterwards.
    AmountLabel(std::shared_ptr<const InventoryItemPresentationConfig> config, std::string_view format,
                UI::TextView& textView, T fixedAmount, ReadOnlyReactivePropertyPtr<T> liveAmount,
                FlyingIconsControllers controllers)
        : config(std::move(config)),
          format(format),
          textView(&textView),
          fixedAmount(fixedAmount),
          liveAmount(std::move(liveAmount)),
          controllers(std::move(controllers)) {
        // Update() dereferences every controller unchecked, so a null one is refused here. The
        // member is named through this-> because the parameter of the same name has been moved
        // from.
        for (const auto& controller : this->controllers)
            if (!controller) throw Platform::Runtime::ArgumentNullException("flyingIconsControllers");
    }
    AmountLabel(const AmountLabel&) = delete;
    AmountLabel& operator=(const AmountLabel&) = delete;
    ~AmountLabel() override { Dispose(); }

    // A live amount without controllers: each value as it comes.
    void FollowAmount() {
        std::weak_ptr<AmountLabel> weak = this->weak_from_this();
        // Nothing else writes the first text on this path; it comes with the first value the
        // subscription delivers.
        subscriptions.push_back(liveAmount->Subscribe([weak](const T& value) {
            if (auto self = weak.lock()) self->Show(value);
        }));
    }

    // The amount (fixed or live) less the icons in flight, on every change
    // of either; only a changed result is written again.
    void FollowAmountLessIconsInFlight() {
        std::weak_ptr<AmountLabel> weak = this->weak_from_this();
        // One handler serves every source. It ignores the value it is passed and has Update() read
        // all the sources again, so the result does not depend on which one changed.
        auto update = [weak] {
            if (auto self = weak.lock()) self->Update();
        };
        // A fixed amount has no property to watch; with an empty controller list as well, nothing
        // is subscribed and the text PresentPlain wrote stays.
        if (liveAmount) subscriptions.push_back(liveAmount->Subscribe([update](const T&) { update(); }));
        for (const auto& controller : controllers)
            subscriptions.push_back(controller->OutstandingCount().Subscribe([update](std::int32_t) { update(); }));
    }

    void Show(T amount) {
        if (disposed) return;
        textView->Set(InventoryItemPresentationProvider::Render(*config, format, amount));
    }

    void Dispose() override {
        if (disposed) return;
        // Set before the subscriptions are ended, so a nested call returns at once and no render
        // starts meanwhile.
        disposed = true;
        // The list is moved out first, so the loop runs over its own vector and not over the
        // member.
        for (const DisposablePtr& subscription : std::exchange(subscriptions, {})) subscription->Dispose();
    }

private:
    // Recomputes from the current values: a live 50 with counters at 3 and 4 gives 43. The result
    // may go below zero; whether that is shown depends on the config's clamp in AmountText.
    void Update() {
        // 64 bits wide, so adding several int32 counts cannot overflow.
        std::int64_t inFlight = 0;
        for (const auto& controller : controllers) inFlight += controller->OutstandingCount().Value();
        const T value = Less(liveAmount ? liveAmount->Value() : fixedAmount, inFlight);
        // hasShown is needed because shown starts as T{}: a first int result of 0 would otherwise
        // be taken for already written.
        if (hasShown && Platform::Reactive::ValueEquals(value, shown)) return;
        hasShown = true;
        // Recorded before the write, so an update set off by the write itself compares against the
        // new value.
        shown = value;
        Show(value);
    }

    std::shared_ptr<const InventoryItemPresentationConfig> config;
    // A copy, because the caller's string_view may be gone when a later change is rendered.
    std::string format;
    UI::TextView* textView;
    // Read only while liveAmount is null.
    T fixedAmount;
    ReadOnlyReactivePropertyPtr<T> liveAmount;
    FlyingIconsControllers controllers;
    std::vector<DisposablePtr> subscriptions;
    T shown{};
    bool hasShown = false;
    bool disposed = false;
};

}  // namespace

InventoryItemPresentationProvider::InventoryItemPresentationProvider(
    std::span<const std::shared_ptr<InventoryItemPresentationConfig>> configs) {
    for (const auto& config : configs) {
        if (!config) throw Platform::Runtime::ArgumentNullException("configs");
        if (config->TypeId.empty())
            throw Platform::Runtime::ArgumentNullException("A presentation config has no TypeId");
        // emplace never overwrites, so a false second means the type id is already taken.
        if (!this->configs.emplace(config->TypeId, config).second)
            throw Platform::Runtime::ArgumentException("An item with the same key has already been added. Key: " +
                                                       config->TypeId);
    }
}

// Runs three passes in a fixed order, so a {sprite} inside a name is still expanded, whereas a
// {name} inside the sprite tag stays as text. The name is chosen by the unclamped amount: 1 takes
// Singular; 0, 2 and -1 take Plural, even when -1 is written as 0.
template <InventoryAmount T>
std::string InventoryItemPresentationProvider::Render(const InventoryItemPresentationConfig& config,
                                                      std::string_view format, T amount) {
    std::string text(format);
    ReplaceAll(text, "{amount}", AmountText(config, amount));
    ReplaceAll(text, "{name}", IsExactlyOne(amount) ? config.Singular : config.Plural);
    ReplaceAll(text, "{sprite}", config.TextSpriteTag);
    return text;
}

// The template body is visible only in this file, so other files link against these three
// instantiations; a further amount type needs its own line here.
template std::string InventoryItemPresentationProvider::Render<std::int32_t>(const InventoryItemPresentationConfig&,
                                                                             std::string_view, std::int32_t);
template std::string InventoryItemPresentationProvider::Render<float>(const InventoryItemPresentationConfig&,
                                                                      std::string_view, float);
template std::string InventoryItemPresentationProvider::Render<BigNumber>(const InventoryItemPresentationConfig&,
                                                                          std::string_view, BigNumber);

std::shared_ptr<const InventoryItemPresentationConfig> InventoryItemPresentationProvider::GetConfigCore(
    std::string_view typeId) const {
    auto found = configs.find(typeId);
    if (found == configs.end())
        throw Platform::Runtime::KeyNotFoundException("The given key '" + std::string(typeId) +
                                                      "' was not present in the dictionary.");
    return found->second;
}

void InventoryItemPresentationProvider::PresentSpriteCore(std::string_view typeId, Platform::Engine::Image& image) {
    GetConfigCore(typeId)->Sprite.Present(image);
}

// Takes a snapshot of the stack's amount; later changes of the item are not followed, even when
// controllers keep the label updating.
DisposablePtr InventoryItemPresentationProvider::PresentItemCore(const IInventoryItem& item, std::string_view format,
                                                                 UI::TextView& textView,
                                                                 const FlyingIconsControllers* controllers) {
    if (auto* stack = dynamic_cast<const IStackableInventoryItem<std::int32_t>*>(&item))
        return PresentPlain(item.TypeId(), format, textView, stack->Amount(), controllers);
    if (auto* stack = dynamic_cast<const IStackableInventoryItem<float>*>(&item))
        return PresentPlain(item.TypeId(), format, textView, stack->Amount(), controllers);
    if (auto* stack = dynamic_cast<const IStackableInventoryItem<BigNumber>*>(&item))
        return PresentPlain(item.TypeId(), format, textView, stack->Amount(), controllers);
    // Not a stack: shown as the int 1, which selects Singular. Controllers are ignored here, so
    // there is nothing to dispose.
    textView.Set(Render(*GetConfigCore(item.TypeId()), format, std::int32_t{1}));
    return Platform::Reactive::Disposable::Empty();
}

template <InventoryAmount T>
DisposablePtr InventoryItemPresentationProvider::PresentPlain(std::string_view id, std::string_view format,
                                                              UI::TextView& textView, T amount,
                                                              const FlyingIconsControllers* controllers) {
    // Looked up before the label is touched, so an unknown id throws and leaves the old text in
    // place.
    auto config = GetConfigCore(id);
    // The first text has no deduction, say 10; with 3 icons in flight the AmountLabel's first
    // update makes it 7. It must come before config is moved below.
    textView.Set(Render(*config, format, amount));
    // Null means no deduction is wanted. A non-null but empty list goes on and yields a label that
    // follows nothing.
    if (controllers == nullptr) return Platform::Reactive::Disposable::Empty();
    auto label = std::make_shared<AmountLabel<T>>(std::move(config), format, textView, amount, nullptr, *controllers);
    label->FollowAmountLessIconsInFlight();
    return label;
}

template <InventoryAmount T>
DisposablePtr InventoryItemPresentationProvider::PresentObserved(std::string_view id, std::string_view format,
                                                                 UI::TextView& textView,
                                                                 const ReadOnlyReactivePropertyPtr<T>& amount,
                                                                 const FlyingIconsControllers* controllers) {
    if (!amount) throw Platform::Runtime::ArgumentNullException("amount");
    // The zero only fills the fixed amount and is not read, because liveAmount is set. An unknown
    // id throws here, before anything is subscribed.
    auto label = std::make_shared<AmountLabel<T>>(GetConfigCore(id), format, textView, ZeroAmount<T>(), amount,
                                                  controllers ? *controllers : FlyingIconsControllers{});
    if (controllers == nullptr) {
        label->FollowAmount();
    } else {
        label->FollowAmountLessIconsInFlight();
    }
    return label;
}

// Virtual methods cannot be templates, so each amount type has its own override that forwards to
// the shared template.
DisposablePtr InventoryItemPresentationProvider::PresentAmountCore(std::string_view id, std::string_view format,
                                                                   UI::TextView& textView, std::int32_t amount,
                                                                   const FlyingIconsControllers* controllers) {
    return PresentPlain(id, format, textView, amount, controllers);
}
DisposablePtr InventoryItemPresentationProvider::PresentAmountCore(std::string_view id, std::string_view format,
                                                                   UI::TextView& textView, float amount,
                                                                   const FlyingIconsControllers* controllers) {
    return PresentPlain(id, format, textView, amount, controllers);
}
DisposablePtr InventoryItemPresentationProvider::PresentAmountCore(std::string_view id, std::string_view format,
                                                                   UI::TextView& textView, BigNumber amount,
                                                                   const FlyingIconsControllers* controllers) {
    return PresentPlain(id, format, textView, amount, controllers);
}
DisposablePtr InventoryItemPresentationProvider::PresentAmountCore(
    std::string_view id, std::string_view format, UI::TextView& textView,
    const ReadOnlyReactivePropertyPtr<std::int32_t>& amount, const FlyingIconsControllers* controllers) {
    return PresentObserved(id, format, textView, amount, controllers);
}
DisposablePtr InventoryItemPresentationProvider::PresentAmountCore(std::string_view id, std::string_view format,
                                                                   UI::TextView& textView,
                                                                   const ReadOnlyReactivePropertyPtr<float>& amount,
                                                                   const FlyingIconsControllers* controllers) {
    return PresentObserved(id, format, textView, amount, controllers);
}
DisposablePtr InventoryItemPresentationProvider::PresentAmountCore(std::string_view id, std::string_view format,
                                                                   UI::TextView& textView,
                                                                   const ReadOnlyReactivePropertyPtr<BigNumber>& amount,
                                                                   const FlyingIconsControllers* controllers) {
    return PresentObserved(id, format, textView, amount, controllers);
}

DisposablePtr InventoryItemPresentationProvider::PresentColorsCore(std::string_view itemId,
                                                                   const PresentationGraphics* primaryColorImages,
                                                                   const PresentationGraphics* secondaryColorImages) {
    // A null list is skipped before the lookup, so with both lists null an unknown id does not
    // throw; an empty list does trigger the lookup. The color argument is a pointer to the config
    // member to read.
    auto tint = [this, itemId](const PresentationGraphics* graphics, auto color) {
        if (graphics == nullptr) return;
        const Platform::Engine::Color value = (*GetConfigCore(itemId)).*color;
        for (const auto& graphic : *graphics)
            if (Platform::Engine::Graphic* target = graphic.Get()) target->color = value;
    };
    tint(primaryColorImages, &InventoryItemPresentationConfig::PrimaryPresentationColor);
    tint(secondaryColorImages, &InventoryItemPresentationConfig::SecondaryPresentationColor);
    return Platform::Reactive::Disposable::Empty();
}

}  // namespace Halvex::Inventory

/*
 * Turns the text of two input fields into an amount and adds it to the inventory under a currency
 * id. AddItem settles the id and the inventory before it reads a field, so a refused call changes
 * nothing. ParsedOrZero then reads the text, and the amount goes in as a BigNumber or, through
 * Truncated, as a 32-bit whole number.
 */
#include "game_presentation/debug/DebugMenuInventory.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "game/ids/ItemIds.h"
#include "platform/runtime/Exceptions.h"
#include "platform/text/NumberFormat.h"
#include "toolkit/big_numbers/BigNumber.h"

namespace Halvex::Cragwight::DebugControls {

using Currencies = ItemIds::Currencies;

namespace {

// Just the two parse exceptions become zero; anything else that parse throws reaches the caller.
template <class T, class Parse>
T ParsedOrZero(const Platform::Engine::Handle<Platform::Engine::InputField>& field, Parse parse) {
    const Platform::Engine::InputField* live = field.Get();
    if (live == nullptr) return T{};
    try {
        return parse(live->Text());
    } catch (const Platform::Runtime::FormatException&) {
    } catch (const Platform::Runtime::OverflowException&) {
    }
    return T{};
}

// The coefficient as a whole number, held within the int range.
std::int32_t Truncated(float coefficient) {
    // NaN would fail both comparisons below and reach the cast, which is undefined for it.
    if (!std::isfinite(coefficient)) return 0;
    const float whole = std::trunc(coefficient);
    // As a float the int maximum rounds up to 2147483648, one past the range, so the test must
    // include equality; the next float down, 2147483520, still fits the cast.
    if (whole >= static_cast<float>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (whole <= static_cast<float>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(whole);
}

}  // namespace

void DebugMenuInventory::AddItem(std::string_view itemId) {
    const bool soft = itemId == Currencies::SoftCurrency;
    const bool whole = itemId == Currencies::HardCurrency || itemId == Currencies::Gold || itemId == Currencies::Gems ||
                       itemId == Currencies::Fuel;
    if (!soft && !whole)
        throw Platform::Runtime::NotImplementedException("The debug menu cannot add " + std::string(itemId));
    auto collection = inventory ? inventory->Value() : nullptr;
    if (!collection) throw Platform::Runtime::NullReferenceException("The debug menu has no inventory");
    // "NaN" and "Infinity" parse as floats, yet no amount can hold them.
    float coefficient = ParsedOrZero<float>(coefficientInputField,
                                            [](const std::string& text) { return Platform::Text::ParseFloat(text); });
    if (!std::isfinite(coefficient)) coefficient = 0;
    if (soft) {
        // A coefficient of 2.5 with an exponent of 2 adds 2.5 * 1000 * 1000 = 2500000.
        const std::int32_t exponent = ParsedOrZero<std::int32_t>(
            exponentInputField, [](const std::string& text) { return Platform::Text::ParseInt32(text); });
        collection->Add<BigNumber>(std::string(itemId), BigNumber(coefficient, exponent), std::nullopt);
    } else {
        // The exponent field is not read here, and the fraction is dropped towards zero: 2.9 adds
        // 2.
        collection->Add<std::int32_t>(std::string(itemId), Truncated(coefficient), std::nullopt);
    }
}

}  // namespace Halvex::Cragwight::DebugControls

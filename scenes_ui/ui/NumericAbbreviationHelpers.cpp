/*
 * Shortens amounts from 10000 up to thousands with a "k" and can wrap them in a fixed-advance text
 * tag. The int and float entry points share Wrap, which appends to a single string.
 */
#include "scenes_ui/ui/NumericAbbreviationHelpers.h"

#include <cmath>
#include <limits>

#include "platform/runtime/Saturating.h"
#include "platform/text/NumberFormat.h"

namespace Halvex::UI {

namespace {
constexpr std::int32_t AbbreviationThreshold = 10000;

std::string Wrap(std::int32_t amount, float monoSpace) {
    std::string text = "<mspace=";
    text += Platform::Text::ShortestText(monoSpace);
    text += "em>";
    NumericAbbreviationHelpers::AppendAbbreviatedTo10k(text, amount);
    text += "</mspace>";
    return text;
}
}  // namespace

void NumericAbbreviationHelpers::AppendAbbreviatedTo10k(std::string& out, std::int32_t amount) {
    // Compared before any rounding: 9999 stays "9999" and 10000 becomes "10k". A large negative
    // amount such as -25000 also takes this branch and is written in full.
    if (amount < AbbreviationThreshold) {
        Platform::Text::AppendNumber(out, static_cast<std::int64_t>(amount), "");
        return;
    }
    // The division is done in float because an integer one would lose the decimal: 12345 would
    // give 12 instead of 12.345.
    Platform::Text::AppendNumber(out, static_cast<float>(amount) / 1000.0f, "0.#");
    out += 'k';
}

std::string NumericAbbreviationHelpers::AbbreviateTo10k(std::int32_t amount) {
    std::string text;
    AppendAbbreviatedTo10k(text, amount);
    return text;
}

std::string IntExtensionMethods::ToAbbreviatedCurrencyString(std::int32_t amount, float monoSpace) {
    return Wrap(amount, monoSpace);
}

std::string FloatExtensionMethods::ToAbbreviatedCurrencyString(float amount, float monoSpace) {
    // Rounding down goes toward the lower number, so -0.5 becomes -1.
    return Wrap(Platform::Runtime::FloorToInt32(amount), monoSpace);
}

}  // namespace Halvex::UI

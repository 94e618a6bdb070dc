#include "scenes_ui/ui/NumericAbbreviationHelpers.h"

#include <cmath>
#include <limits>

#include "platform/text/NumberFormat.h"

namespace Halvex::UI {

namespace {
constexpr std::int32_t AbbreviationThreshold = 10000;

std::int32_t FloorToInt(float amount) {
    if (std::isnan(amount)) return 0;
    const float floored = std::floor(amount);
    // 2^31 is exact in single precision; every float below it fits.
    constexpr float upperBound = 2147483648.0f;
    if (floored >= upperBound) return std::numeric_limits<std::int32_t>::max();
    if (floored < -upperBound) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(floored);
}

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
    if (amount < AbbreviationThreshold) {
        Platform::Text::AppendNumber(out, static_cast<std::int64_t>(amount), "");
        return;
    }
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
    return Wrap(FloorToInt(amount), monoSpace);
}

}  // namespace Halvex::UI

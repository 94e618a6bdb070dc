#pragma once

#include <cstdint>
#include <string>

namespace Halvex::UI {

// The short amount text of counters and item texts.
class NumericAbbreviationHelpers final {
public:
    NumericAbbreviationHelpers() = delete;

    // Below 10000 the plain whole number (negative amounts included);
    // otherwise the thousands in single precision with at most one decimal
    // ("0.#") and "k": 12345 is "12.3k", 999999 is "1000k". There is no
    // larger unit, so a million is "1000k".
    static std::string AbbreviateTo10k(std::int32_t amount);
    // The same, appended to `out`.
    static void AppendAbbreviatedTo10k(std::string& out, std::int32_t amount);
};

// The amount wrapped so that every character of it has the same advance of
// `monoSpace` em: "<mspace=0.56em>12.3k</mspace>". Counters written this way
// keep their width as the digits change.
class IntExtensionMethods final {
public:
    IntExtensionMethods() = delete;

    static std::string ToAbbreviatedCurrencyString(std::int32_t amount, float monoSpace);
};

class FloatExtensionMethods final {
public:
    FloatExtensionMethods() = delete;

    // Rounds the amount down to a whole number first (9999.7 shows 9999).
    // Amounts beyond the int range are taken as its nearest end, and NaN as
    // 0, rather than as an arbitrary number.
    static std::string ToAbbreviatedCurrencyString(float amount, float monoSpace);
};

}  // namespace Halvex::UI

#pragma once

namespace Halvex::Cragwight {

// The item ids of the game, in kebab case. Compare them with a std::string
// on one side (two `const char*` would compare addresses).
struct ItemIds {
    ItemIds() = delete;

    // The currencies and the amount type the game asks them as.
    struct Currencies {
        Currencies() = delete;

        // BigNumber: the persistent income currency.
        static constexpr const char* SoftCurrency = "soft-currency";
        // int: kept across levels.
        static constexpr const char* HardCurrency = "hard-currency";
        // int: level currencies, removed and granted anew at every level
        // start and reset.
        static constexpr const char* Gold = "currency-1";
        static constexpr const char* Gems = "currency-2";
        static constexpr const char* Fuel = "currency-3";
        // int: produced by buildings, not reset by levels.
        static constexpr const char* Currency4 = "currency-4";
        static constexpr const char* Currency5 = "currency-5";
        static constexpr const char* Currency6 = "currency-6";
    };
};

}  // namespace Halvex::Cragwight

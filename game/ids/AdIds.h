#pragma once

namespace Halvex::Cragwight {

// Rewarded-ad placements: the container keys of their IRewardedAd objects.
struct AdIds {
    AdIds() = delete;

    static constexpr const char* InstantIncome = "InstantIncome";
    static constexpr const char* IncomeBuff = "IncomeBuff";
    static constexpr const char* DoubleIdleIncome = "DoubleIdleIncome";
};

}  // namespace Halvex::Cragwight

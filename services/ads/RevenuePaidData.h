/*
 * Carries the earnings of one paid impression as a plain value, moved in whole by the constructor
 * and read through getters. RewardedAd compares the unit id to pick out its own impressions, and
 * the analytics listener passes the four fields on.
 */
#pragma once

#include <string>
#include <utility>

namespace Halvex::Ads {

// What one paid ad impression earned.
class RevenuePaidData {
public:
    RevenuePaidData(std::string adNetwork, std::string adUnitId, std::string currency, double revenue)
        : adNetwork(std::move(adNetwork)),
          adUnitId(std::move(adUnitId)),
          currency(std::move(currency)),
          revenue(revenue) {}

    const std::string& AdNetwork() const { return adNetwork; }
    const std::string& AdUnitId() const { return adUnitId; }
    // A currency code such as "USD".
    const std::string& Currency() const { return currency; }
    double Revenue() const { return revenue; }

    // Compares member by member, the revenue exactly: amounts that differ only by rounding are
    // unequal.
    friend bool operator==(const RevenuePaidData&, const RevenuePaidData&) = default;

private:
    std::string adNetwork;
    std::string adUnitId;
    std::string currency;
    double revenue;
};

}  // namespace Halvex::Ads

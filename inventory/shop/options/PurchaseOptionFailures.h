#pragma once

#include <string_view>

namespace Halvex::Shop::PurchaseOptionFailures {

// The failure reasons of the purchase options.
inline constexpr std::string_view RequirementsNotFulfilled = "Requirements not fulfilled";
inline constexpr std::string_view NotEnoughCurrency = "Not enough currency";
inline constexpr std::string_view NotAvailable = "Not available";
inline constexpr std::string_view AdFailedToShow = "Ad failed to show";

}  // namespace Halvex::Shop::PurchaseOptionFailures

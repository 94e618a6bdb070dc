#pragma once

#include <span>
#include <string_view>

namespace Platform::Assets::detail {

// The candidate a misspelt name most likely meant: the nearest by edit
// distance when it is near enough to be a typo and no other is as near;
// empty otherwise.
std::string_view ClosestSpelling(std::string_view name, std::span<const std::string_view> candidates);

}  // namespace Platform::Assets::detail

/*
 * Gives the reactive asset of an analytics service a concrete type that can be registered by kind.
 */
#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "services/analytics/IAnalyticsService.h"

namespace Halvex::Analytics {

class AnalyticsServiceReactiveAsset final : public ReactiveAssets::ReactiveAsset<IAnalyticsService> {};

}  // namespace Halvex::Analytics

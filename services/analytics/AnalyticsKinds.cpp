/*
 * Ties the kind name written in data files to its C++ asset class; the two must stay matched.
 */
#include "services/analytics/AnalyticsKinds.h"

#include "services/analytics/AnalyticsServiceReactiveAsset.h"

namespace Halvex::Analytics {

void RegisterAnalyticsKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<AnalyticsServiceReactiveAsset>("AnalyticsServiceReactiveAsset");
}

}  // namespace Halvex::Analytics

/*
 * Loads the condition's three fields and supplies the session count that the comparison follows.
 */
#include "services/conditions/IsSessionCount.h"

namespace Halvex::SessionManagement {

void IsSessionCount::Read(Platform::Assets::FieldReader& reader) {
    reader.Read("sessionProvider", sessionProvider);
    reader.Read("comparisonOperator", comparisonOperator);
    reader.Read("valueToCompareTo", valueToCompareTo);
}

// Passes asset, provider and count through Require, each with its own label, fetching the provider
// anew on each call.
Platform::Reactive::IReadOnlyReactiveProperty<int>& IsSessionCount::Property() const {
    std::shared_ptr<ISessionProvider> provider = Require(sessionProvider, "sessionProvider").Value();
    return Require(Require(provider, "session provider").SessionCount(), "session count");
}

}  // namespace Halvex::SessionManagement

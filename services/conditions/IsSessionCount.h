#pragma once

#include <memory>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "platform/assets/FieldReader.h"
#include "services/sessions/ISessionProvider.h"
#include "toolkit/conditions/NumericalComparison.h"

// Session conditions:
// - Session conditions (`halvex_services_conditions`,
//   `Halvex::SessionManagement`): `IsSessionCount` and
//   `IsTimeSinceSessionStart` read an `ISessionProvider`
//   (`services/sessions/ISessionProvider.h`, declared ahead of the sessions
//   library) through a `ReadOnlyReactiveAsset<ISessionProvider>`. The clock is
//   a replaceable `utcNow` function, the system's UTC now by default. Kinds:
//   `RegisterSessionConditionKinds`.

namespace Halvex::SessionManagement {

// Compares the play-session count with a constant, following the count.
class IsSessionCount final : public ScriptableConditions::NumericalComparison<int> {
public:
    // --- Editor-set fields ---
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<ISessionProvider>> sessionProvider;
    ScriptableConditions::NumericalComparisonOperator comparisonOperator =
        ScriptableConditions::NumericalComparisonOperator::IsGreater;
    int valueToCompareTo = 0;

    void Read(Platform::Assets::FieldReader& reader);

protected:
    // The session count of the provider in the asset.
    Platform::Reactive::IReadOnlyReactiveProperty<int>& Property() const override;
    ScriptableConditions::NumericalComparisonOperator ComparisonOperator() const override { return comparisonOperator; }
    int ValueToCompareTo() const override { return valueToCompareTo; }
};

}  // namespace Halvex::SessionManagement

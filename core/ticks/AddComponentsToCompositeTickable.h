#pragma once

#include <memory>
#include <vector>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "core/ticks/CompositeTickable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Halvex::Ticks {

// Ticks scene components with the run's bound composite: while enabled, its
// components are members of the composite that is the current value of
// `tickables`.
class AddComponentsToCompositeTickable final : public Platform::Engine::Component {
public:
    // The components to tick; each must be an ITickable. Editor-set.
    std::vector<Platform::Engine::Handle<Platform::Engine::Component>> components;
    // The asset through which the bound composite is reached. Editor-set.
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<CompositeTickable>> tickables;

    // Editor reset: `components` becomes every component of this object that
    // is an ITickable.
    void Reset();
    // Editor validation: logs "<class> does not implement ITickable" for
    // every present entry that is not one.
    void OnValidate() const;

protected:
    // Adds each entry, in order, to the current composite. An entry that is
    // not an ITickable fails with InvalidCastException there; an empty or
    // destroyed entry is skipped.
    void OnEnable() override;
    // Removes each entry the same way.
    void OnDisable() override;

private:
    std::shared_ptr<CompositeTickable> CurrentComposite() const;
    static ITickable& AsTickable(Platform::Engine::Component& component);
};

}  // namespace Halvex::Ticks

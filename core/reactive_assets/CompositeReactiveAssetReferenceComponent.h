#pragma once

#include <vector>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/engine/Handle.h"

namespace Halvex::ReactiveAssets {

// A presenter that hands its model on to child presenters, in order, through
// their models' Set (a child whose model refers to an asset refuses and logs).
// An absent model reaches the children only when
// InvokeOnModelChangedWhenModelIsNull is true.
template <class V>
class CompositeReactiveAssetReferenceComponent : public ReactiveAssetReferenceComponent<V> {
public:
    // The child presenters, in order. Editor-set; an empty or destroyed entry
    // is skipped.
    std::vector<Platform::Engine::Handle<ReactiveAssetReferenceComponent<V>>> components;

protected:
    void OnModelChanged(const Held<V>& model) override {
        for (const auto& child : components) {
            if (ReactiveAssetReferenceComponent<V>* live = child.Get()) {
                if (const auto& childModel = live->Model()) childModel->Set(model);
            }
        }
    }
};

}  // namespace Halvex::ReactiveAssets

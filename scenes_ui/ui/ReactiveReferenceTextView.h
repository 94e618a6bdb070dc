#pragma once

#include <cstdint>

#include "core/reactive_assets/Boxing.h"
#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/engine/Handle.h"
#include "scenes_ui/ui/TextForm.h"
#include "scenes_ui/ui/TextView.h"

namespace Halvex::UI {

// A presenter that shows its model's own text form in a TextView, and the
// empty text while the model is absent.
template <class T>
class ReactiveReferenceTextView : public ReactiveAssets::ReactiveAssetReferenceComponent<T> {
public:
    // Editor-set.
    Platform::Engine::Handle<TextView> textView;

    // Editor reset: also takes the TextView of this object.
    void Reset() override {
        ReactiveAssets::ReactiveAssetReferenceComponent<T>::Reset();
        textView = this->template GetComponent<TextView>();
    }

protected:
    void OnModelChanged(const ReactiveAssets::Held<T>& model) override { textView->Set(ToText(model)); }
    void OnModelChangedToNull() override { textView->Set(""); }
};

// The int form: the plain decimal number.
class IntReferenceTextView final : public ReactiveReferenceTextView<std::int32_t> {};

}  // namespace Halvex::UI

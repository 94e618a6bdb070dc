#pragma once

#include <string>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "scenes_ui/ui/TextView.h"

// Small widgets:
// - Widgets (`halvex_scenes_ui_widgets`, `Halvex::UI`,
//   `Halvex::Localization`): no asset kinds. `UserIdText` ignores the empty id
//   its presenter base passes on disable (a string is a value type here), so no
//   copy subscription outlives the enabled time. `KeyedImageView` holds its load
//   handle until the next load starts or it is disabled; a null key only stops
//   the running load. `InverseMaskableImage` keeps one stencil copy per
//   assigned material (`SetMaterialDirty` after editing that material in place).

namespace Halvex::UI {

// Shows the player's id; the optional copy button puts the id shown on the
// system clipboard.
class UserIdText final : public ReactiveAssets::ReactiveAssetReferenceComponent<std::string> {
public:
    // --- Editor-set fields ---
    Platform::Engine::Handle<TextView> userIdTextView;
    // Optional.
    Platform::Engine::Handle<Platform::Engine::Button> copyButton;

    // Editor reset hook: also takes the TextView of its own object.
    void Reset() override;

protected:
    void OnModelChanged(const std::string& userId) override;
    void OnDisable() override;

private:
    bool disabling = false;
};

}  // namespace Halvex::UI

#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "scenes_ui/ui/TextView.h"

namespace Halvex::UI {

// Shows the application's version once loaded.
class VersionText final : public Platform::Engine::Component {
public:
    // --- Editor-set fields ---
    Platform::Engine::Handle<TextView> textView;

    // Editor reset hook: takes the TextView of its own object.
    void Reset() { textView = Platform::Engine::Handle<TextView>(GetComponent<TextView>()); }

protected:
    void Awake() override;
};

}  // namespace Halvex::UI

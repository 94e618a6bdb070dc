#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "scenes_ui/ui/TextView.h"

namespace Halvex::UI {

// Shows the name of a locale on a language button.
class LocaleButtonHandler final : public Platform::Engine::Component {
public:
    const std::string& LocaleName() const { return localeName; }
    // Also before the component was loaded: it initialises on the spot.
    void SetLocaleName(const std::string& name);

    // Editor reset hook: takes the TextView of its own object.
    void Reset();

    // Found on its own object.
    Platform::Engine::Handle<TextView> textView;

protected:
    void Awake() override { Initialize(); }

private:
    void Initialize();

    std::string localeName;
    bool isInitalized = false;
};

}  // namespace Halvex::UI

/*
 * Finds the TextView on its own object once, on Awake or at the first SetLocaleName, whichever
 * comes first, and writes the locale name into it.
 */
#include "scenes_ui/ui/widgets/LocaleButtonHandler.h"

#include "platform/runtime/Exceptions.h"

namespace Halvex::UI {

void LocaleButtonHandler::Reset() {
    textView = Platform::Engine::Handle<TextView>(GetComponent<TextView>());
}

void LocaleButtonHandler::Initialize() {
    if (isInitalized) return;
    isInitalized = true;
    Reset();
}

// The name is stored before the view is checked, so LocaleName returns it even if this throws.
void LocaleButtonHandler::SetLocaleName(const std::string& name) {
    Initialize();
    localeName = name;
    if (!textView) throw Platform::Runtime::NullReferenceException("LocaleButtonHandler has no TextView on its object");
    textView->Set(localeName);
}

}  // namespace Halvex::UI

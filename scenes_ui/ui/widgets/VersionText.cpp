/*
 * Writes the application's version into the text view once, on Awake; a missing view throws there.
 */
#include "scenes_ui/ui/widgets/VersionText.h"

#include "platform/engine/persistence/Application.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::UI {

void VersionText::Awake() {
    if (!textView) throw Platform::Runtime::NullReferenceException("VersionText needs its textView");
    textView->Set(Platform::Engine::Application::Of(GetEngine()).Version());
}

}  // namespace Halvex::UI

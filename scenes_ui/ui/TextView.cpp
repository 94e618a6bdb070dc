/*
 * Starts the colour tween on the view's label, testing the handle first because the tween call
 * takes the label by reference.
 */
#include "scenes_ui/ui/TextView.h"

#include "platform/tweening/Tweens.h"

namespace Halvex::UI {

Platform::Tweening::Tween TextView::DOColor(Platform::Engine::Color color, float duration) {
    Platform::Engine::Label* label = text.Get();
    if (label == nullptr) throw Platform::Runtime::NullReferenceException("The text view has no label");
    return Platform::Tweening::Tweens::ColorTo(*label, color, duration);
}

}  // namespace Halvex::UI

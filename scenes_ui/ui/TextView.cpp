#include "scenes_ui/ui/TextView.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"

namespace Halvex::UI {

namespace {
float OutQuad(float t) {
    return t * (2.0f - t);
}

Platform::Engine::Routine TweenColor(Platform::Engine::Handle<Platform::Engine::Label> label,
                                     Platform::Engine::Color to, float duration) {
    const Platform::Engine::Color from = label->color;
    if (duration > 0) {
        float elapsed = 0;
        while (true) {
            co_yield nullptr;
            Platform::Engine::Label* target = label.Get();
            if (target == nullptr) co_return;
            elapsed += target->GetEngine().Time().DeltaTime();
            if (elapsed >= duration) break;
            target->color = Platform::Engine::Color::Lerp(from, to, OutQuad(elapsed / duration));
        }
    }
    if (Platform::Engine::Label* target = label.Get()) target->color = to;
}
}  // namespace

Platform::Engine::RoutineHandle TextView::DOColor(Platform::Engine::Color color, float duration) {
    if (!text) throw Platform::Runtime::NullReferenceException("The text view has no label");
    return StartRoutine(TweenColor(text, color, duration));
}

}  // namespace Halvex::UI

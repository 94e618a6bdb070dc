/*
 * Captures the label's text once at start, then runs a routine that keeps writing it back with a
 * growing tail of dots.
 */
#include "scenes_ui/ui/TextTrailingDotsAnimator.h"

namespace Halvex::UI {

void TextTrailingDotsAnimator::Start() {
    text = textView->GetText();
    StartAnimation();
}

void TextTrailingDotsAnimator::OnDestroy() {
    StopAnimation();
}

void TextTrailingDotsAnimator::StartAnimation() {
    // Stopping the earlier routine first keeps two of them from writing to the label in turn.
    StopAnimation();
    animation = StartRoutine(Animate());
}

void TextTrailingDotsAnimator::StopAnimation() {
    animation.Stop();
}

Platform::Engine::Routine TextTrailingDotsAnimator::Animate() {
    while (true) {
        TextView& view = *textView;
        // The captured text is the rendered result, so putting it into argument 0 would repeat the
        // format's fixed words.
        if (view.IsFormatStringInUse()) {
            shown.clear();
        } else {
            shown = text;
        }
        view.Set(shown);
        co_yield Platform::Engine::WaitForSeconds{intervalTimeSeconds};
        for (int dot = 0; dot < trailingDots; ++dot) {
            shown += '.';
            textView->Set(shown);
            co_yield Platform::Engine::WaitForSeconds{intervalTimeSeconds};
        }
    }
}

}  // namespace Halvex::UI

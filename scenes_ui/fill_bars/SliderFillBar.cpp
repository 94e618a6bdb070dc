/*
 * Presents an amount against maxAmount as slider position, text and fill colour. After the check
 * and the colouring, OnModelChanged either shows the amount directly or tweens to it, and both
 * routes write through Show. oldAmount carries the last model over to the next change, where the
 * tween starts.
 */
#include "scenes_ui/fill_bars/SliderFillBar.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/runtime/Exceptions.h"
#include "platform/tweening/Tweens.h"

namespace Halvex::UI {

namespace {
// The amount rounded down to a whole number, as text; beyond the 64-bit
// range (or not finite) the float's own whole-number text.
void AppendWhole(std::string& out, float amount) {
    // Floor, not a plain cast, so -0.5 becomes -1 and not 0.
    const double whole = std::floor(static_cast<double>(amount));
    char buffer[64];
    std::to_chars_result result{};
    // The bound lies under the 64-bit limit of about 9.22e18, so the cast cannot overflow.
    if (std::isfinite(whole) && std::abs(whole) < 9.0e18) {
        result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(whole));
    } else {
        result = std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0);
    }
    out.append(buffer, result.ptr);
}
}  // namespace

void SliderFillBar::OnModelChanged(const float& model) {
    if (maxAmount <= 0)
        throw Platform::Runtime::InvalidOperationException("A slider fill bar needs a positive maxAmount");
    ColorFill(model);
    if (animateDuration > 0.0f) {
        AnimateTo(model);
    } else {
        Show(model);
    }
    oldAmount = model;
}

void SliderFillBar::ColorFill(float amount) {
    // Goes by the amount passed in, not the one on display: a count up to full has the filled
    // colour from its start.
    const Platform::Engine::Color color = amount >= static_cast<float>(maxAmount) ? filledColor : fillingColor;
    for (const auto& handle : fillGraphics) {
        if (Platform::Engine::Graphic* graphic = handle.Get()) graphic->color = color;
    }
}

void SliderFillBar::AnimateTo(float amount) {
    tween.Kill();
    ColorFill(amount);
    // Starts from the last model, not from where the killed tween stood: a count from 0 to 10 cut
    // short at 4 resumes from 10.
    Show(oldAmount);
    tween = Platform::Tweening::Tweens::Float(oldAmount, amount, animateDuration, [this](float value) {
                Show(value);
            }).SetEase(Platform::Tweening::Ease::OutQuad);
}

void SliderFillBar::Show(float amount) {
    if (TextView* view = textView.Get()) {
        if (overrideTextToMax) {
            view->Set("MAX");
        } else {
            // One buffer kept for the life of the bar: counting up allocates
            // nothing once it has grown.
            text.clear();
            AppendWhole(text, amount);
            text.push_back('/');
            char buffer[16];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, maxAmount);
            text.append(buffer, result.ptr);
            view->Set(text);
        }
    }
    slider->SetValue(amount / static_cast<float>(maxAmount));
}

}  // namespace Halvex::UI

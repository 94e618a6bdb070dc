// The tween kinds' tweens and authored fields.
#include "core/reactive_assets/AuthoredValue.h"
#include "platform/assets/FieldReader.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tweening/Tweens.h"
#include "toolkit/animations/serializable/FadeInUIAnimation.h"
#include "toolkit/animations/serializable/FadeOutUIAnimation.h"
#include "toolkit/animations/serializable/PopUpAnimation.h"
#include "toolkit/animations/serializable/PopUpAnimationConfig.h"
#include "toolkit/animations/serializable/SlideAnimation.h"

namespace Halvex::Animations {

using Platform::Tweening::Ease;
using Platform::Tweening::Tween;
using Platform::Tweening::Tweens;

namespace {
// Wraps the vector in AuthoredFields before handing it to the reader; the plain floats below go in
// directly.
void ReadVector(Platform::Assets::FieldReader& reader, const char* field, Platform::Engine::Vector2& value) {
    ReactiveAssets::AuthoredFields<Platform::Engine::Vector2> fields{value};
    reader.Read(field, fields);
}
}  // namespace

// Gives only the end alpha; the fade begins from what SetStartValue left, which Play calls first.
Tween FadeOutUIAnimation::MakeTween() {
    return Tweens::FadeAlpha(*fadeTarget, 0.0f, durationInSeconds).SetEase(Ease::Linear);
}

void FadeOutUIAnimation::Read(Platform::Assets::FieldReader& reader) {
    reader.Read("durationInSeconds", durationInSeconds);
    reader.Read("delayInSeconds", delayInSeconds);
}

Tween FadeInUIAnimation::MakeTween() {
    return Tweens::FadeAlpha(*fadeTarget, 1.0f, durationInSeconds).SetEase(Ease::Linear);
}

void FadeInUIAnimation::Read(Platform::Assets::FieldReader& reader) {
    reader.Read("durationInSeconds", durationInSeconds);
}

// The start pivot plays no part here, as it has to be in place before the tween runs. OutQuad
// moves fast first: at half the time it has covered 0.75 of the way.
Tween SlideAnimation::MakeTween() {
    return Tweens::PivotTo(*slideTarget, endPivot, durationInSeconds).SetEase(Ease::OutQuad);
}

void SlideAnimation::Read(Platform::Assets::FieldReader& reader) {
    reader.Read("durationInSeconds", durationInSeconds);
    ReadVector(reader, "startPivot", startPivot);
    ReadVector(reader, "endPivot", endPivot);
}

// The config is checked at use, so a missing one throws from Play, at SetStartValue, and not when
// the fields are read.
const PopUpAnimationConfig& PopUpAnimation::Config() const {
    if (!config) throw Platform::Runtime::NullReferenceException("The pop-up animation has no config");
    return *config;
}

void PopUpAnimation::SetStartValue() {
    const float start = Config().ScalingCurve().Evaluate(0.0f);
    scaleTarget->SetLocalScale(Platform::Engine::Vector3{start, start, start});
}

// Uses a plain scale of one without asking the curve, so Skip works even with no config.
void PopUpAnimation::SetEndValue() {
    scaleTarget->SetLocalScale(Platform::Engine::Vector3::One());
}

// The curve's last value is the end scale and the curve is also the ease, so its values count
// twice. From 0 to 1 with a peak of 1.1, the scale peaks at 1.1; a curve ending at 0.5 would aim
// for 0.5 and stop at half of that, 0.25.
Tween PopUpAnimation::MakeTween() {
    const PopUpAnimationConfig& tuning = Config();
    return Tweens::ScaleTo(*scaleTarget, tuning.ScalingCurve().Evaluate(1.0f), tuning.Duration())
        .SetEase(tuning.ScalingCurve());
}

void PopUpAnimation::Read(Platform::Assets::FieldReader& reader) {
    reader.Read("config", config);
}

void PopUpAnimationConfig::Read(Platform::Assets::FieldReader& reader) {
    reader.Read("duration", duration);
    reader.Read("scalingCurve", scalingCurve);
}

}  // namespace Halvex::Animations

/*
 * Blends UI elements from the look they had when an animation started to the look configured for a
 * state. OnStartAnimation stores the current values and Sample interpolates from them to the
 * config's values, so a start has to come before the first sample. Target handles are resolved
 * again on each call, and one that no longer resolves is skipped. Each config reads the shared
 * base fields first, then its own end values.
 */
#include <algorithm>

#include "core/reactive_assets/AuthoredValue.h"
#include "scenes_ui/selectables/AnchorSelectableAnimation.h"
#include "scenes_ui/selectables/ColorSelectableAnimation.h"
#include "scenes_ui/selectables/FadeSelectableAnimation.h"
#include "scenes_ui/selectables/OffsetSelectableAnimation.h"
#include "scenes_ui/selectables/ScaleSelectableAnimation.h"

namespace Halvex::Selectables::Presentation {

using Platform::Engine::Color;
using Platform::Engine::Vector2;
using ReactiveAssets::AuthoredFields;

namespace {

// Cuts progress off at both ends, since Lerp below would run past the end value: from 1 to 2, a t
// of 1.2 would give 2.2 instead of 2.
float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

void ReadVector(Platform::Assets::FieldReader& reader, std::string_view field, Vector2& value) {
    AuthoredFields<Vector2> fields{value};
    reader.Read(field, fields);
}

}  // namespace

void AnchorSelectableAnimationConfig::Read(Platform::Assets::FieldReader& reader) {
    ReadBase(reader);
    ReadVector(reader, "AnchorMin", AnchorMin);
    ReadVector(reader, "AnchorMax", AnchorMax);
}

void AnchorSelectableAnimation::OnStartAnimation() {
    if (auto* rect = target.Get()) {
        // The start is what the rect has now, not an earlier state's configured value, so an
        // animation that interrupts another goes on from the half-way look without a jump.
        startAnchorMin = rect->AnchorMin();
        startAnchorMax = rect->AnchorMax();
    }
}

void AnchorSelectableAnimation::Sample(float t, const Config& config) {
    auto* rect = target.Get();
    if (rect == nullptr) return;
    t = Clamp01(t);
    rect->SetAnchorMin(Vector2::Lerp(startAnchorMin, config.AnchorMin, t));
    rect->SetAnchorMax(Vector2::Lerp(startAnchorMax, config.AnchorMax, t));
}

void OffsetSelectableAnimationConfig::Read(Platform::Assets::FieldReader& reader) {
    ReadBase(reader);
    ReadVector(reader, "OffsetMin", OffsetMin);
    ReadVector(reader, "OffsetMax", OffsetMax);
}

void OffsetSelectableAnimation::OnStartAnimation() {
    if (auto* rect = target.Get()) {
        startOffsetMin = rect->OffsetMin();
        startOffsetMax = rect->OffsetMax();
    }
}

void OffsetSelectableAnimation::Sample(float t, const Config& config) {
    auto* rect = target.Get();
    if (rect == nullptr) return;
    t = Clamp01(t);
    rect->SetOffsetMin(Vector2::Lerp(startOffsetMin, config.OffsetMin, t));
    rect->SetOffsetMax(Vector2::Lerp(startOffsetMax, config.OffsetMax, t));
}

void ColorSelectableAnimationConfig::Read(Platform::Assets::FieldReader& reader) {
    ReadBase(reader);
    reader.Read("Color", Color);
}

void ColorSelectableAnimation::OnStartAnimation() {
    // Resized only when the number of graphics has changed. An entry whose graphic doesn't resolve
    // keeps the value it had.
    if (startColors.size() != graphics.size()) startColors.assign(graphics.size(), Color{});
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        if (auto* graphic = graphics[i].Get()) startColors[i] = graphic->color;
    }
}

void ColorSelectableAnimation::Sample(float t, const Config& config) {
    t = Clamp01(t);
    Color end = config.Color.Value();
    // The list may have changed size since the start was recorded. The smaller count keeps both
    // indexes in range; with three graphics and two recorded colors, the third graphic is left as
    // it is.
    std::size_t count = std::min(graphics.size(), startColors.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (auto* graphic = graphics[i].Get()) graphic->color = Color::Lerp(startColors[i], end, t);
    }
}

void FadeSelectableAnimationConfig::Read(Platform::Assets::FieldReader& reader) {
    ReadBase(reader);
    reader.Read("TargetAlpha", TargetAlpha);
}

void FadeSelectableAnimation::OnStartAnimation() {
    if (startAlphas.size() != graphics.size()) startAlphas.assign(graphics.size(), 0.0f);
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        if (auto* graphic = graphics[i].Get()) startAlphas[i] = graphic->Alpha();
    }
}

void FadeSelectableAnimation::Sample(float t, const Config& config) {
    t = Clamp01(t);
    std::size_t count = std::min(graphics.size(), startAlphas.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Each graphic fades from its own alpha to the shared target: from 1 to 0.4, a t of 0.5
        // gives 0.7.
        if (auto* graphic = graphics[i].Get()) graphic->SetAlpha(Lerp(startAlphas[i], config.TargetAlpha, t));
    }
}

void ScaleSelectableAnimationConfig::Read(Platform::Assets::FieldReader& reader) {
    ReadBase(reader);
    reader.Read("TargetScale", TargetScale);
}

void ScaleSelectableAnimation::OnStartAnimation() {
    // Only x is recorded, because Sample writes one factor to all three axes. A scale of (1, 2, 1)
    // therefore starts from 1 on each axis.
    if (auto* transform = target.Get()) startScale = transform->LocalScale().x;
}

void ScaleSelectableAnimation::Sample(float t, const Config& config) {
    auto* transform = target.Get();
    if (transform == nullptr) return;
    float s = Lerp(startScale, config.TargetScale, Clamp01(t));
    transform->SetLocalScale({s, s, s});
}

}  // namespace Halvex::Selectables::Presentation

/*
 * Keeps one palette colour in an observable property and moves it to another shade or palette, at
 * once or through a tween. The shorter Set overloads fill in the stored config or shade, or a
 * duration of 0, and end in the three-argument one, which alone replaces the stored palette, shade
 * and tween. Bind subscribes to the same property, so bound targets follow immediate changes and
 * tween steps alike.
 */
#include "toolkit/palettes/ReactiveShadedColor.h"

#include "platform/engine/Handle.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tweening/Tweens.h"
#include "toolkit/palettes/ShadedColorConfig.h"

namespace Halvex::ColorPalettes {

// Inside the class, Color names its observable colour.
using EngineColor = Platform::Engine::Color;
using Platform::Tasks::Task;

ReactiveShadedColor::ReactiveShadedColor(const ShadedColor& reference)
    : color(std::make_shared<Platform::Reactive::ReactiveProperty<EngineColor>>(reference.Value())),
      config(reference.Config),
      shade(reference.Shade) {}

ReactiveShadedColor::~ReactiveShadedColor() {
    tween.Kill();
}

Task<void> ReactiveShadedColor::Set(std::shared_ptr<ShadedColorConfig> newConfig) {
    return Set(std::move(newConfig), shade, 0);
}

Task<void> ReactiveShadedColor::Set(std::shared_ptr<ShadedColorConfig> newConfig, float animationDuration) {
    return Set(std::move(newConfig), shade, animationDuration);
}

Task<void> ReactiveShadedColor::Set(ShadeType newShade) {
    return Set(config, newShade, 0);
}

Task<void> ReactiveShadedColor::Set(ShadeType newShade, float animationDuration) {
    return Set(config, newShade, animationDuration);
}

Task<void> ReactiveShadedColor::Set(std::shared_ptr<ShadedColorConfig> newConfig, ShadeType newShade) {
    return Set(std::move(newConfig), newShade, 0);
}

Task<void> ReactiveShadedColor::Set(std::shared_ptr<ShadedColorConfig> newConfig, ShadeType newShade,
                                    float animationDuration) {
    // The target first: a shade out of range fails before anything changes.
    EngineColor target = newConfig ? newConfig->Get(newShade) : EngineColor::White();
    // The old tween has to stop before a new colour is written, or its next step would overwrite
    // that colour.
    tween.Kill();
    config = std::move(newConfig);
    shade = newShade;
    // Written as a negation so that NaN takes the immediate path too, along with 0 and negative
    // durations.
    if (!(animationDuration > 0)) {
        color->SetValue(target);
        return Platform::Tasks::CompletedTask();
    }
    // The tween holds the property, not this object.
    auto property = color;
    // The start colour comes from the property, so a Set made halfway through a fade goes on from
    // the colour reached.
    Platform::Tweening::Tween colorTween = Platform::Tweening::Tweens::To(
        [property] { return property->Value(); }, [property](EngineColor value) { property->SetValue(value); }, target,
        animationDuration);
    colorTween.SetEase(Platform::Tweening::Ease::Linear);
    tween = colorTween;
    return tween.ToTask();
}

Platform::Reactive::DisposablePtr ReactiveShadedColor::Bind(Platform::Engine::Graphic& graphic) {
    // The callback captures a handle, not the reference, because the subscription can outlive the
    // graphic.
    Platform::Engine::Handle<Platform::Engine::Graphic> target(graphic);
    return color->Subscribe([target](EngineColor value) {
        if (auto* live = target.Get()) live->color = value;
    });
}

Platform::Reactive::DisposablePtr ReactiveShadedColor::Bind(Platform::Engine::MaterialPtr material) {
    // Fails here rather than in the callback, which uses the pointer unchecked.
    if (!material) throw Platform::Runtime::ArgumentNullException("material");
    return color->Subscribe([material](EngineColor value) { material->SetMainColor(value); });
}

Platform::Reactive::DisposablePtr ReactiveShadedColor::Bind(Platform::Engine::SpriteRenderer& renderer) {
    Platform::Engine::Handle<Platform::Engine::SpriteRenderer> target(renderer);
    return color->Subscribe([target](EngineColor value) {
        if (auto* live = target.Get()) live->color = value;
    });
}

}  // namespace Halvex::ColorPalettes

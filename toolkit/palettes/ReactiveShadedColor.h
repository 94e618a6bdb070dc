#pragma once

#include <memory>

#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Material.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/tasks/Task.h"
#include "platform/tweening/TweenHandle.h"
#include "toolkit/palettes/ShadedColor.h"

// Colour palettes:
// - `Halvex::ColorPalettes`: `ShadedColorConfig` is an asset (kind
//   "ShadedColorConfig", `RegisterColorPaletteKinds`); `ShadedColor` a record
//   (`"Config"` reference, `"Shade"` by name). `ReactiveShadedColor` keeps its
//   colour in a shared property that its tween holds, so destroying it during a
//   tween is safe (the tween is killed too).

namespace Halvex::ColorPalettes {

// An observable palette colour that can switch palette or shade, at once or
// with a linear colour tween in scaled game time. The running tween is
// killed when the object goes.
class ReactiveShadedColor {
public:
    using ShadeType = ShadedColor::ShadeType;

    explicit ReactiveShadedColor(const ShadedColor& reference);
    ~ReactiveShadedColor();
    ReactiveShadedColor(const ReactiveShadedColor&) = delete;
    ReactiveShadedColor& operator=(const ReactiveShadedColor&) = delete;

    Platform::Reactive::IReadOnlyReactiveProperty<Platform::Engine::Color>& Color() const { return *color; }

    // The overloads without a config or shade keep the stored one; without a
    // duration the change is immediate. A null config switches to no palette
    // (opaque white). Each returns a task that completes when the colour has
    // arrived: at once for an immediate change, else when the tween ends
    // (also when a later Set kills it, from the colour reached so far).
    Platform::Tasks::Task<void> Set(std::shared_ptr<ShadedColorConfig> newConfig);
    Platform::Tasks::Task<void> Set(std::shared_ptr<ShadedColorConfig> newConfig, float animationDuration);
    Platform::Tasks::Task<void> Set(ShadeType newShade);
    Platform::Tasks::Task<void> Set(ShadeType newShade, float animationDuration);
    Platform::Tasks::Task<void> Set(std::shared_ptr<ShadedColorConfig> newConfig, ShadeType newShade);
    Platform::Tasks::Task<void> Set(std::shared_ptr<ShadedColorConfig> newConfig, ShadeType newShade,
                                    float animationDuration);

    // Sets the target's colour (a material's main colour) to every value,
    // the current one at once. The caller owns the subscription; a destroyed
    // target is left alone.
    Platform::Reactive::DisposablePtr Bind(Platform::Engine::Graphic& graphic);
    Platform::Reactive::DisposablePtr Bind(Platform::Engine::MaterialPtr material);
    Platform::Reactive::DisposablePtr Bind(Platform::Engine::SpriteRenderer& renderer);

    const std::shared_ptr<ShadedColorConfig>& Config() const { return config; }
    ShadeType Shade() const { return shade; }

private:
    std::shared_ptr<Platform::Reactive::ReactiveProperty<Platform::Engine::Color>> color;
    std::shared_ptr<ShadedColorConfig> config;
    ShadeType shade;
    Platform::Tweening::TweenHandle tween;
};

}  // namespace Halvex::ColorPalettes

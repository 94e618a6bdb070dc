#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Transform.h"
#include "platform/engine/ui/Vector2.h"
#include "platform/engine/ui/Vector3.h"
#include "platform/tweening/Sequence.h"
#include "platform/tweening/Tween.h"
#include "platform/tweening/TweenRunner.h"
#include "platform/tweening/ValueTweenCore.h"

// Tweens:
// Tweens (`Platform::Tweening`, target `platform_tweening`). `Tweens` makes
// them on the current engine: `To(getter, setter, end, duration)` and
// `FromTo(start, end, duration, setter)` for float, `Vector2`, `Vector3` and
// `Color`; `Float(from, to, duration, onUpdate)`; component targets
// (`FadeAlpha` of a canvas group or a graphic, `ColorTo` of a graphic, label
// or sprite renderer, `PivotTo`/`PivotXTo`, `SizeDeltaTo`, `ScaleTo` uniform,
// `LocalMoveTo`, `LocalMoveYTo`); `NewSequence()`.
// - Handles: `TweenHandle` (kill, complete, is active, `ToTask()`,
//   `WaitForCompletion()` for routines) is what an object stores; `Tween` adds
//   `SetEase` (out-quad by default; an `AnimationCurve` too), `SetLoops(n or
//   -1, Restart|Yoyo)`, `SetDelay`, `OnComplete`, `Goto`; `Sequence` adds
//   `Append`, `Join` (with the last placed), `Insert`, `AppendInterval`,
//   `AppendCallback`/`InsertCallback`. Dropping every handle does not stop a
//   tween.
// - Timing: one `TweenRunner` per engine (an attachment) waits in the update
//   queue while tweens exist and steps them by the scaled frame time (time
//   scale 0 holds them). A tween is not stepped in the frame it was made (the
//   delay rule), so settings chained after its creation apply before anything
//   moves. Start values are read when the play begins (after the delay; for a
//   sequence's child, when the sequence reaches it), so appended tweens start
//   where the earlier ones left the target. Ends are exact values.
// - Ending: completing runs `OnComplete`, then resumes `ToTask()` awaiters
//   synchronously; `Kill` stops in place, runs no callback, and also releases
//   awaiters (their task completes), so no awaiter hangs on a replaced
//   animation. A tween of an engine object holds it by handle and is killed at
//   its next step once the object is destroyed. When the engine goes, running
//   tweens are abandoned: awaiters are released, never resumed.
// - Sequences are built before their first step and play forward; children
//   step in placement order. Nothing may follow a tween that loops forever
//   (it keeps its sequence playing). Misuse is `InvalidOperationException`.
// - Cost: running tweens allocate nothing per frame (a test counts); about
//   20-40 ns per tween per frame in a Release build (`bench/tweening`).

namespace Platform::Tweening {

// Makes tweens on the current engine (InvalidOperationException when there
// is none). A tween starts playing by itself in the next frame, eased
// out-quad, once, without delay; its start value is read when it begins.
// Durations are seconds of scaled game time; a negative one counts as 0 (the
// end value at the first step); a duration that is not finite is an
// ArgumentOutOfRangeException.
//
// Tweens of engine objects hold them by handle: the tween of a destroyed
// object is killed at its next step, and never touches it.
class Tweens {
public:
    Tweens() = delete;

    // From getter() to `end`; setter receives every value.
    template <Tweenable T, class Getter, class Setter>
    static Tween To(Getter&& getter, Setter&& setter, T end, float duration) {
        return Start<T>(typename detail::ValueTweenCore<T>::Getter(std::forward<Getter>(getter)),
                        typename detail::ValueTweenCore<T>::Setter(std::forward<Setter>(setter)), end, duration);
    }
    // From a fixed start value.
    template <Tweenable T, class Setter>
    static Tween FromTo(T start, T end, float duration, Setter&& setter) {
        auto& runner = Runner();
        auto core = std::make_shared<detail::ValueTweenCore<T>>(
            runner.GetEngine().Time().FrameCount(), start,
            typename detail::ValueTweenCore<T>::Setter(std::forward<Setter>(setter)), end, CheckDuration(duration));
        return Register(runner, std::move(core));
    }
    // A float from `from` to `to`, each value given to onUpdate.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
        return FromTo<float>(from, to, duration, std::move(onUpdate));
    }

    static Sequence NewSequence();

    // The alpha of a canvas group or of a graphic's colour.
    static Tween FadeAlpha(Engine::CanvasGroup& group, float to, float duration);
    static Tween FadeAlpha(Engine::Graphic& graphic, float to, float duration);
    // The colour of a graphic (a label too) or of a sprite renderer.
    static Tween ColorTo(Engine::Graphic& graphic, Engine::Color to, float duration);
    static Tween ColorTo(Engine::SpriteRenderer& renderer, Engine::Color to, float duration);
    // A layout rect's pivot, its x alone (y stays), its size delta.
    static Tween PivotTo(Engine::RectTransform& rect, Engine::Vector2 to, float duration);
    static Tween PivotXTo(Engine::RectTransform& rect, float to, float duration);
    static Tween SizeDeltaTo(Engine::RectTransform& rect, Engine::Vector2 to, float duration);
    // The local scale to (s, s, s).
    static Tween ScaleTo(Engine::Transform& transform, float uniformScale, float duration);
    static Tween LocalMoveTo(Engine::Transform& transform, Engine::Vector3 to, float duration);
    static Tween LocalMoveYTo(Engine::Transform& transform, float to, float duration);

    // The root tweens and sequences running on the current engine; 0 without one.
    static std::size_t ActiveCount();
    // Kills every tween of the current engine.
    static void KillAll();

private:
    static TweenRunner& Runner();
    static double CheckDuration(float duration);

    template <Tweenable T>
    static Tween Start(typename detail::ValueTweenCore<T>::Getter getter,
                       typename detail::ValueTweenCore<T>::Setter setter, T end, float duration) {
        auto& runner = Runner();
        auto core = std::make_shared<detail::ValueTweenCore<T>>(
            runner.GetEngine().Time().FrameCount(), std::move(getter), std::move(setter), end, CheckDuration(duration));
        return Register(runner, std::move(core));
    }

    template <class Component, Tweenable T, class Get, class Set>
    static Tween OnTarget(Component& target, T end, float duration, Get get, Set set) {
        Engine::Handle<Component> handle(target);
        Tween tween = Start<T>(
            [handle, get] {
                Component* live = handle.Get();
                return live ? get(*live) : T{};
            },
            [handle, set](T value) {
                if (Component* live = handle.Get()) set(*live, value);
            },
            end, duration);
        tween.core->SetTarget(handle.AnchorRef());
        return tween;
    }

    static Tween Register(TweenRunner& runner, std::shared_ptr<detail::ValueTweenBase> core);
};

}  // namespace Platform::Tweening

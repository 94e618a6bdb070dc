/*
 * Builds tweens for engine objects and registers them with the current engine's runner. Each
 * component method hands OnTarget a getter, used once when the play begins, and a setter, used for
 * every value shown. OnTarget wraps both so that they run only on a live object, and gives the
 * tween that object's anchor so it is killed once the object is gone.
 */
#include "platform/tweening/Tweens.h"

#include <cmath>

#include "platform/runtime/Exceptions.h"

namespace Platform::Tweening {

using Engine::CanvasGroup;
using Engine::Color;
using Engine::Graphic;
using Engine::RectTransform;
using Engine::SpriteRenderer;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

TweenRunner& Tweens::Runner() {
    return TweenRunner::Of(Engine::Engine::RequireCurrent());
}

double Tweens::CheckDuration(float duration) {
    // Tested first, because NaN fails the comparison below and would pass as 0, while an infinite
    // cycle would never end.
    if (!std::isfinite(duration))
        throw Runtime::ArgumentOutOfRangeException("A tween's duration must be a finite number of seconds");
    // A cycle of 0 gives a play of length 0 whatever the loops, so the first step after the delay
    // is already the end and progress is never divided by the cycle.
    return duration > 0 ? duration : 0;
}

Tween Tweens::Register(TweenRunner& runner, std::shared_ptr<detail::ValueTweenBase> core) {
    // Copied here and moved below: the runner's reference keeps the tween alive when the caller
    // drops the handle.
    runner.Add(core);
    return Tween(std::move(core));
}

Sequence Tweens::NewSequence() {
    auto& runner = Runner();
    // The frame number keeps the runner from stepping the sequence in this frame, which leaves
    // time to fill it.
    auto core = std::make_shared<detail::SequenceCore>(runner.GetEngine().Time().FrameCount());
    runner.Add(core);
    return Sequence(std::move(core));
}

Tween Tweens::FadeAlpha(CanvasGroup& group, float to, float duration) {
    return OnTarget(
        group, to, duration, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; });
}

Tween Tweens::FadeAlpha(Graphic& graphic, float to, float duration) {
    return OnTarget(
        graphic, to, duration, [](Graphic& g) { return g.Alpha(); }, [](Graphic& g, float a) { g.SetAlpha(a); });
}

Tween Tweens::ColorTo(Graphic& graphic, Color to, float duration) {
    return OnTarget(
        graphic, to, duration, [](Graphic& g) { return g.color; }, [](Graphic& g, Color c) { g.color = c; });
}

Tween Tweens::ColorTo(SpriteRenderer& renderer, Color to, float duration) {
    return OnTarget(
        renderer, to, duration, [](SpriteRenderer& r) { return r.color; },
        [](SpriteRenderer& r, Color c) { r.color = c; });
}

Tween Tweens::PivotTo(RectTransform& rect, Vector2 to, float duration) {
    return OnTarget(
        rect, to, duration, [](RectTransform& r) { return r.Pivot(); },
        [](RectTransform& r, Vector2 pivot) { r.SetPivot(pivot); });
}

Tween Tweens::PivotXTo(RectTransform& rect, float to, float duration) {
    return OnTarget(
        rect, to, duration, [](RectTransform& r) { return r.Pivot().x; },
        [](RectTransform& r, float x) {
            // y is read again at every step, so a change made to it during the tween is kept.
            r.SetPivot({x, r.Pivot().y});
        });
}

Tween Tweens::SizeDeltaTo(RectTransform& rect, Vector2 to, float duration) {
    return OnTarget(
        rect, to, duration, [](RectTransform& r) { return r.SizeDelta(); },
        [](RectTransform& r, Vector2 size) { r.SetSizeDelta(size); });
}

Tween Tweens::ScaleTo(Transform& transform, float uniformScale, float duration) {
    // Each axis moves from its own start: from (1, 2, 1) to 3, an eased share of 0.5 gives (2,
    // 2.5, 2).
    return OnTarget(
        transform, Vector3{uniformScale, uniformScale, uniformScale}, duration,
        [](Transform& t) { return t.LocalScale(); }, [](Transform& t, Vector3 scale) { t.SetLocalScale(scale); });
}

Tween Tweens::LocalMoveTo(Transform& transform, Vector3 to, float duration) {
    return OnTarget(
        transform, to, duration, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, Vector3 position) { t.SetLocalPosition(position); });
}

Tween Tweens::LocalMoveYTo(Transform& transform, float to, float duration) {
    return OnTarget(
        transform, to, duration, [](Transform& t) { return t.LocalPosition().y; },
        [](Transform& t, float y) {
            // x and z come from the current position, so another tween can move them at the same
            // time.
            Vector3 position = t.LocalPosition();
            position.y = y;
            t.SetLocalPosition(position);
        });
}

std::size_t Tweens::ActiveCount() {
    Engine::Engine* engine = Engine::Engine::Current();
    if (engine == nullptr) return 0;
    // Find is used rather than Of, so asking for the count does not create a runner.
    TweenRunner* runner = engine->Find<TweenRunner>();
    return runner ? runner->ActiveCount() : 0;
}

void Tweens::KillAll() {
    Engine::Engine* engine = Engine::Engine::Current();
    if (engine == nullptr) return;
    if (TweenRunner* runner = engine->Find<TweenRunner>()) runner->KillAll();
}

}  // namespace Platform::Tweening

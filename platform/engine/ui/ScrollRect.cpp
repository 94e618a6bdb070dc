/*
 * Moves a content rect under a viewport from two sides: pointer events place it during a drag, and
 * the late update glides it or springs it back afterwards. Both measure the content in the
 * viewport's coordinates, ask how far it falls short of covering the view, and send the corrected
 * position through one virtual setter that raises the change event. The late update also derives
 * the velocity from how far the content moved since the last recorded position, so that record has
 * to be renewed after the velocity is read.
 */
#include "platform/engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace Platform::Engine {

namespace {

// Damps a pull past the edge: the result keeps the sign of the overstretch, grows ever more slowly
// and stays below the view size. A pull of 100 in a view of 400 gives about 48.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretching < 0 ? -1.0f : 1.0f;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// Lets the per-axis loops share their code: 0 is x, anything else y. This overload returns a
// reference, so its result can be assigned to.
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

// Null when no viewport is set and the object has no rect of its own; callers check for it.
RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* view = viewport.Get()) return view;
    return GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* view = ViewRect();
    return view != nullptr ? view->GetRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* view = ViewRect();
    RectTransform* target = content.Get();
    if (view == nullptr || target == nullptr) return {};
    Affine2D toView = view->WorldToLocalMatrix() * target->LocalToWorldMatrix();
    Rect local = target->GetRect();
    Vector2 a = toView.Apply(local.Min()), b = toView.Apply(local.Max());
    // Sorting the mapped corners keeps the width and height positive when a negative scale swaps
    // them.
    Rect bounds = Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    // Content smaller than the view is kept aligned by its pivot.
    Rect viewBounds = ViewBounds();
    Vector2 pivot = target->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float contentSize = axis == 0 ? bounds.width : bounds.height;
        float viewSize = axis == 0 ? viewBounds.width : viewBounds.height;
        if (contentSize >= viewSize) continue;
        // The bounds are padded to the view's size, split by the pivot. With a view 400 high,
        // content 300 high and pivot y 1, the extra 100 goes below and the top edge stays, so the
        // content is held to the top.
        float grow = viewSize - contentSize;
        if (axis == 0) {
            bounds.x -= grow * pivot.x;
            bounds.width = viewSize;
        } else {
            bounds.y -= grow * pivot.y;
            bounds.height = viewSize;
        }
    }
    return bounds;
}

// Takes a move not yet applied, so callers can test a position before setting it. View 0..400,
// content -50..550 and a delta of 80 give a left edge at 30, hence an offset of -30.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view = ViewBounds();
    Rect bounds = ContentBounds();
    Vector2 min = bounds.Min() + delta, max = bounds.Max() + delta;
    bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        // The padded bounds are at least as large as the view, so a gap can open at one end only
        // and one correction per axis is enough.
        if (At(min, axis) > At(view.Min(), axis)) {
            At(offset, axis) = At(view.Min(), axis) - At(min, axis);
        } else if (At(max, axis) < At(view.Max(), axis)) {
            At(offset, axis) = At(view.Max(), axis) - At(max, axis);
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* target = content.Get();
    if (target == nullptr) return;
    Vector2 current = target->AnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    // Without a change no event is raised, so listeners are not called while the content rests.
    // Otherwise the event follows the move and carries the new normalized position.
    if (position == current) return;
    target->SetAnchoredPosition(position);
    onValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::UpdatePrevData() {
    RectTransform* target = content.Get();
    prevPosition = target != nullptr ? target->AnchoredPosition() : Vector2{};
    prevViewBounds = ViewBounds();
    prevContentBounds = ContentBounds();
}

Vector2 ScrollRect::NormalizedPosition() const {
    Rect view = ViewBounds();
    Rect bounds = ContentBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = axis == 0 ? bounds.width - view.width : bounds.height - view.height;
        if (hidden <= 0) continue;
        // The share of the hidden length that lies before the view's lower edge: view 0..400 and
        // content -150..450 hide 200, of which 150 lie below, giving 0.75.
        At(result, axis) = (At(view.Min(), axis) - At(bounds.Min(), axis)) / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    RectTransform* target = content.Get();
    if (target == nullptr) return;
    Rect view = ViewBounds();
    Rect bounds = ContentBounds();
    Vector2 position = target->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = axis == 0 ? bounds.width - view.width : bounds.height - view.height;
        // The inverse of NormalizedPosition: with 200 hidden, 0.25 puts the content's lower edge
        // 50 before the view's. The value is not clamped to 0..1.
        float wantedMin = At(view.Min(), axis) - At(value, axis) * hidden;
        At(position, axis) += wantedMin - At(bounds.Min(), axis);
    }
    SetContentAnchoredPosition(position);
    // Takes the jump into the record, so a late update during a drag does not count it as
    // velocity.
    UpdatePrevData();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Ends a glide before any drag has begun; an elastic spring back does not depend on velocity
    // and still runs.
    velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || ViewRect() == nullptr || !content) return;
    pointerStartLocalCursor = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*ViewRect(), eventData.position,
                                                             eventData.PressEventCamera(), pointerStartLocalCursor);
    contentStartPosition = content->AnchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging || !IsActiveAndEnabled() || ViewRect() == nullptr || !content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*ViewRect(), eventData.position,
                                                                  eventData.PressEventCamera(), local))
        return;
    // The viewport's local travel, in the content parent's units.
    Vector2 travel = local - pointerStartLocalCursor;
    if (RectTransform* parent = content->ParentRect()) {
        Affine2D viewToParent = parent->WorldToLocalMatrix() * ViewRect()->LocalToWorldMatrix();
        travel = viewToParent.ApplyVector(travel);
    }
    // Works from the start of the drag rather than from the last event, so the pull past an edge
    // is recomputed from the full travel and damping does not pile up.
    Vector2 position = contentStartPosition + travel;
    // The bounds reflect the content where it is now, so the offset is asked for the difference to
    // the wanted position.
    Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Rect view = ViewBounds();
        // The offset has brought the content back to the edge; subtracting the damped part lets it
        // out again on the side it was pulled to. An offset of -100 in a view of 400 leaves it
        // about 48 past the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The velocity is kept, as the late update needs it for the glide.
    dragging = false;
}

// Drops the drag and the velocity, so enabling the component again does not resume an old
// movement.
void ScrollRect::OnDisable() {
    dragging = false;
    velocity = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* target = content.Get();
    if (target == nullptr) return;
    float dt = GetEngine().Time().UnscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!dragging && (offset != Vector2{} || velocity != Vector2{})) {
        Vector2 position = target->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                // Spring back: most of the way within `elasticity` seconds.
                float k = elasticity > 0 ? 1 - std::exp(-dt / elasticity) : 1;
                At(position, axis) += At(offset, axis) * k;
                At(velocity, axis) = 0;
            } else if (inertia) {
                // The rate is the share of velocity left after one second (0.135 leaves 13.5%).
                // Decay alone would not reach zero, so speeds under 1 unit per second are cut to
                // stop the glide.
                At(velocity, axis) *= std::pow(decelerationRate, dt);
                if (std::abs(At(velocity, axis)) < 1) At(velocity, axis) = 0;
                At(position, axis) += At(velocity, axis) * dt;
            } else {
                // Without inertia a velocity set from outside is discarded here before it moves
                // anything.
                At(velocity, axis) = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Checked against the position after the glide, so the content does not pass its edge
            // even for one frame.
            Vector2 clampOffset = CalculateOffset(position - target->AnchoredPosition());
            position += clampOffset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging && inertia && dt > 0) {
        Vector2 newVelocity = (target->AnchoredPosition() - prevPosition) / dt;
        // Blends in the newest speed by dt * 10, about a sixth at 60 frames per second and capped
        // at 1, so one jerky frame counts for little and holding the pointer still lets the
        // velocity fade before release.
        velocity = Vector2::Lerp(velocity, newVelocity, std::min(dt * 10, 1.0f));
    }
    UpdatePrevData();
}

}  // namespace Platform::Engine

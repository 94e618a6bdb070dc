#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/Rect.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/reactive/Event.h"

namespace Platform::Engine {

// Scrolls a content rect inside a viewport by dragging. A drag moves the
// content's anchored position by the pointer's travel (in the viewport's
// plane) since the drag began; past the content's edges it stretches
// (Elastic), stops (Clamped) or goes on (Unrestricted). After a drag the
// content glides on (inertia) and springs back inside (Elastic), in late
// update with unscaled time.
//
// The drag's start (pointer and content positions) and the previous frame's
// position and bounds are kept in protected members, so that a subclass
// that moves the content during a drag can shift them along.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> content;
    // The visible area; the scroll rect's own rect when unset.
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    // The normalized position after each move.
    Reactive::Event<Vector2> onValueChanged;

    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 value) { velocity = value; }
    bool IsDragging() const { return dragging; }
    void StopMovement() { velocity = {}; }

    Vector2 ContentStartPosition() const { return contentStartPosition; }
    Vector2 PointerStartLocalCursor() const { return pointerStartLocalCursor; }
    Vector2 PrevPosition() const { return prevPosition; }

    // 0 at the left/bottom edge, 1 at the right/top, where the content is
    // larger than the view; 0 otherwise.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

    RectTransform* ViewRect() const;
    // The view and the content's bounds, both in the viewport's coordinates.
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    // How far the content must move so that it covers the view (0 where it does).
    Vector2 CalculateOffset(Vector2 delta) const;
    // Sets the content's anchored position along the scrolling axes.
    virtual void SetContentAnchoredPosition(Vector2 position);
    // Records the position and bounds of now as the previous frame's.
    void UpdatePrevData();

    Vector2 pointerStartLocalCursor;
    Vector2 contentStartPosition;
    Vector2 prevPosition;
    Rect prevContentBounds;
    Rect prevViewBounds;
    Vector2 velocity;
    bool dragging = false;
};

}  // namespace Platform::Engine

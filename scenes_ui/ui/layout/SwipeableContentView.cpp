/*
 * Turns drags and button clicks into one signed swipe state and steps an index from it. Drags feed
 * ApplyState directly, while clicks and released drags go through AnimateTo, whose tween calls
 * ApplyState with each value. ApplyState is therefore the one place where the index changes, by
 * comparing the new state with currentAnimationState. A new drag kills the running tween first, so
 * the two do not drive the state at once. SetUp supplies the index and bounds; without it they
 * read as 0.
 */
#include "scenes_ui/ui/layout/SwipeableContentView.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Input.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/Screen.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/tweening/Tweens.h"

namespace Halvex::UI {

namespace {

// Wraps a fixed bound as a property, so that every SetUp overload ends in the one that stores
// shared properties.
std::shared_ptr<const Platform::Reactive::IReadOnlyReactiveProperty<int>> Constant(int value) {
    return std::make_shared<Platform::Reactive::ReactiveProperty<int>>(value);
}

}  // namespace

void SwipeableContentView::SetUp(std::shared_ptr<IntProperty> selectedIndex, std::shared_ptr<const ReadOnlyInt> min,
                                 std::shared_ptr<const ReadOnlyInt> max) {
    // Both lambdas hold a copy of the shared pointer, which keeps the property alive as long as
    // this view. It must not be null, as the final overload reads the index at once through
    // UpdateButtons.
    SetUp([selectedIndex] { return selectedIndex->Value(); },
          [selectedIndex](int index) { selectedIndex->SetValue(index); }, std::move(min), std::move(max));
}

void SwipeableContentView::SetUp(std::shared_ptr<IntProperty> selectedIndex, int min, int max) {
    SetUp(std::move(selectedIndex), Constant(min), Constant(max));
}

void SwipeableContentView::SetUp(std::function<int()> getter, std::function<void(int)> setter, int min, int max) {
    SetUp(std::move(getter), std::move(setter), Constant(min), Constant(max));
}

void SwipeableContentView::SetUp(std::function<int()> getter, std::function<void(int)> setter,
                                 std::shared_ptr<const ReadOnlyInt> min, std::shared_ptr<const ReadOnlyInt> max) {
    selectedIndexGetter = std::move(getter);
    selectedIndexSetter = std::move(setter);
    minValue = std::move(min);
    maxValue = std::move(max);
    // Nothing here subscribes to the index or the bounds, so code that changes them from outside
    // has to call UpdateButtons itself.
    UpdateButtons();
}

void SwipeableContentView::UpdateButtons() {
    int index = Index();
    if (auto* button = previousButton.Get()) button->GetGameObject().SetActive(Min() < index);
    if (auto* button = nextButton.Get()) button->GetGameObject().SetActive(index < Max());
}

void SwipeableContentView::OnEnable() {
    Platform::Engine::Button* previous = previousButton.Get();
    Platform::Engine::Button* next = nextButton.Get();
    // The buttons are wired as a pair: with either one missing, neither gets a click handler,
    // though swiping still works.
    if (previous == nullptr || next == nullptr) return;
    enabledSubscriptions.Add(previous->onClick.Add([this] { AnimateTo(-1); }));
    enabledSubscriptions.Add(next->onClick.Add([this] { AnimateTo(1); }));
}

void SwipeableContentView::OnDisable() {
    // Clear empties the set but leaves it usable, since the next OnEnable adds to it again.
    enabledSubscriptions.Clear();
}

void SwipeableContentView::OnDestroy() {
    // The tween's callback points at this component.
    tween.Kill();
}

void SwipeableContentView::ApplyState(float value) {
    if (swipeAnimationClip) swipeAnimationClip->SampleAnimation(GetGameObject(), value + 1);
    int step = 0;
    // Only the update that crosses the half-way mark steps: going from 0.4 to 0.6 does, going on
    // from 0.6 to 0.8 does not.
    if (value >= 0.5f && currentAnimationState < 0.5f) {
        step = 1;
    } else if (value <= -0.5f && currentAnimationState > -0.5f) {
        step = -1;
    }
    if (step != 0 && selectedIndexGetter) {
        // Max before min, so reversed bounds give the minimum rather than an
        // undefined clamp.
        int index = std::max(Min(), std::min(Index() + step, Max()));
        if (selectedIndexSetter) selectedIndexSetter(index);
        UpdateButtons();
    }
    // Stored last, because the crossing tests above need the previous state.
    currentAnimationState = value;
}

void SwipeableContentView::AnimateTo(float target) {
    // A click during a running tween is dropped, not queued.
    if (tween.IsActive()) return;
    // A finished swipe rests at -1 or 1, and the next one has to start from 0. Otherwise a second
    // click on next would tween from 1 to 1 and never cross half-way.
    if (currentAnimationState == -1.0f || currentAnimationState == 1.0f) currentAnimationState = 0;
    tween = Platform::Tweening::Tweens::Float(currentAnimationState, target, animationDuration, [this](float value) {
                ApplyState(value);
            }).SetEase(Platform::Tweening::Ease::Linear);
}

float SwipeableContentView::DragOffset() const {
    Platform::Engine::Engine& engine = GetEngine();
    float screenWidth = static_cast<float>(Platform::Engine::Screen::Of(engine).Width());
    float currentX = Platform::Engine::Input::Of(engine).GetTouch(0).position.x;
    // Positive when the finger moves left, towards the next item. On a screen 1000 wide with a
    // multiplier of 1.25, moving from 600 to 400 gives 1.25 * 200 / 1000 = 0.25.
    float offset = dragSpeedMultiplier * (beginDragPosition.x - currentX) / screenWidth;
    // The bounds hold back a swipe only while the state is at rest; in mid-swipe the offset is
    // returned whatever the index is.
    if (AtRest(currentAnimationState)) {
        if (offset < 0 && Index() <= Min()) return 0;
        if (offset > 0 && Index() >= Max()) return 0;
    }
    return offset;
}

void SwipeableContentView::OnBeginDrag(Platform::Engine::PointerEventData& eventData) {
    tween.Kill();
    if (currentAnimationState == -1.0f || currentAnimationState == 1.0f) currentAnimationState = 0;
    beginDragPosition = eventData.position;
    beginDragTime = GetEngine().Time().ScaledTimeSinceStart();
}

void SwipeableContentView::OnDrag(Platform::Engine::PointerEventData&) {
    if (currentAnimationState < 0 && Index() <= Min()) {
        ApplyState(0);
    } else if (currentAnimationState > 0) {
        ApplyState(Index() < Max() ? DragOffset() : 0);
    } else {
        ApplyState(DragOffset());
    }
}

void SwipeableContentView::OnEndDrag(Platform::Engine::PointerEventData&) {
    float elapsed = GetEngine().Time().ScaledTimeSinceStart() - beginDragTime;
    // An offset of 0.25 counts as a swipe if the drag was fast, but falls back to 0 if it was
    // slow.
    float threshold = elapsed < fastSwipeThreshold ? 0.05f : 0.3f;
    float offset = DragOffset();
    if (offset > threshold) {
        // A drag released at 0.4 steps the index during this tween. One released at 0.6 has
        // already stepped it, so the tween just completes the motion.
        AnimateTo(1);
    } else if (offset < -threshold) {
        AnimateTo(-1);
    } else {
        AnimateTo(0);
    }
}

}  // namespace Halvex::UI

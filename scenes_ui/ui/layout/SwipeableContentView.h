#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/Vector2.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IReactiveProperty.h"
#include "platform/tweening/TweenHandle.h"

namespace Halvex::UI {

// A carousel that steps an index by swiping or with previous and next
// buttons. The swipe is a state from -1 (a full swipe to the previous item)
// through 0 (at rest) to 1 (to the next), shown by sampling a clip at
// state + 1 seconds; crossing half-way changes the index once.
//
// The drag offset reads the first touch of the screen: a drag without a
// touch is not supported.
class SwipeableContentView : public Platform::Engine::Component,
                             public Platform::Engine::IBeginDragHandler,
                             public Platform::Engine::IDragHandler,
                             public Platform::Engine::IEndDragHandler {
public:
    using IntProperty = Platform::Reactive::IReactiveProperty<int>;
    using ReadOnlyInt = Platform::Reactive::IReadOnlyReactiveProperty<int>;

    Platform::Engine::Handle<Platform::Engine::Button> previousButton;
    Platform::Engine::Handle<Platform::Engine::Button> nextButton;
    float animationDuration = 0.3f;
    std::shared_ptr<const Platform::Engine::AnimationClip> swipeAnimationClip;
    float dragSpeedMultiplier = 1.25f;
    // Seconds: a shorter drag needs a smaller offset to count as a swipe.
    float fastSwipeThreshold = 0.2f;

    void SetUp(std::shared_ptr<IntProperty> selectedIndex, std::shared_ptr<const ReadOnlyInt> minValue,
               std::shared_ptr<const ReadOnlyInt> maxValue);
    void SetUp(std::shared_ptr<IntProperty> selectedIndex, int minValue, int maxValue);
    void SetUp(std::function<int()> selectedIndexGetter, std::function<void(int)> selectedIndexSetter, int minValue,
               int maxValue);
    void SetUp(std::function<int()> selectedIndexGetter, std::function<void(int)> selectedIndexSetter,
               std::shared_ptr<const ReadOnlyInt> minValue, std::shared_ptr<const ReadOnlyInt> maxValue);

    // Shows each button only where it has somewhere to go.
    void UpdateButtons();

    void OnBeginDrag(Platform::Engine::PointerEventData& eventData) override;
    void OnDrag(Platform::Engine::PointerEventData& eventData) override;
    void OnEndDrag(Platform::Engine::PointerEventData& eventData) override;

    float CurrentAnimationState() const { return currentAnimationState; }
    bool IsAnimating() const { return tween.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ApplyState(float value);
    void AnimateTo(float target);
    float DragOffset() const;
    int Index() const { return selectedIndexGetter ? selectedIndexGetter() : 0; }
    int Min() const { return minValue ? minValue->Value() : 0; }
    int Max() const { return maxValue ? maxValue->Value() : 0; }
    static bool AtRest(float state) { return state == -1.0f || state == 0.0f || state == 1.0f; }

    Platform::Reactive::CompositeDisposable enabledSubscriptions;
    float currentAnimationState = 0;
    Platform::Tweening::TweenHandle tween;
    Platform::Engine::Vector2 beginDragPosition;
    float beginDragTime = 0;
    std::shared_ptr<const ReadOnlyInt> minValue;
    std::shared_ptr<const ReadOnlyInt> maxValue;
    std::function<int()> selectedIndexGetter;
    std::function<void(int)> selectedIndexSetter;
};

}  // namespace Halvex::UI

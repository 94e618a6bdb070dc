#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/reactive/CompositeDisposable.h"
#include "scenes_ui/onboarding/pointers/OnboardingPointerController.h"
#include "scenes_ui/ui/TextView.h"

namespace Halvex::Onboarding {

// Draws one view of a fixed set per active pointer and keeps it beside its
// anchor every frame, inside the view's parent. While a shown pointer blocks
// other input the input blocker catches every touch; a click that lands on
// a pointer's anchor is handed on to the anchor's click handler.
class OnboardingPointerPresenter : public Platform::Engine::Component, public Platform::Engine::IPointerClickHandler {
public:
    // One editor-made view: the whole view, the arrow inside it and its label.
    struct Pointer {
        Platform::Engine::Handle<Platform::Engine::RectTransform> Transform;
        Platform::Engine::Handle<Platform::Engine::RectTransform> PointerTransform;
        Platform::Engine::Handle<UI::TextView> Text;
    };

    // --- Editor-set fields ---
    Platform::Engine::Handle<Platform::Engine::Canvas> canvas;
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<Platform::Engine::Camera>> activeCamera;
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<OnboardingPointerController>> controller;
    std::vector<Pointer> pointers;
    Platform::Engine::Handle<Platform::Engine::Graphic> inputBlocker;

    void OnPointerClick(Platform::Engine::PointerEventData& eventData) override;

    // Places one view beside its anchor now (the follow routine's step).
    // Throws NotImplementedException for a perspective camera.
    void PlaceView(const Pointer& view, const OnboardingPointer& pointer, Platform::Engine::Transform& anchor) const;

    std::size_t FreeViewCount() const { return pointerViewPool.size(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct ShownPointer {
        Pointer view;
        OnboardingPointerPtr pointer;
    };

    void OnPointerAdded(const OnboardingPointerAnchorPtr& anchor, const OnboardingPointerPtr& pointer);
    void OnPointerRemoved(const OnboardingPointerAnchorPtr& anchor);
    void OnAnchorChanged(const OnboardingPointerAnchorPtr& key,
                         const Platform::Engine::Handle<Platform::Engine::Transform>& anchor);
    Platform::Engine::Routine FollowAnchor(Pointer view, OnboardingPointerPtr pointer,
                                           Platform::Engine::Handle<Platform::Engine::Transform> anchor);
    void UpdateInputBlocker();

    std::vector<Pointer> pointerViewPool;
    Platform::Reactive::CompositeDisposable subscriptions;
    std::unordered_map<OnboardingPointerAnchorPtr, std::shared_ptr<Platform::Reactive::CompositeDisposable>>
        pointerSubscriptions;
    std::unordered_map<OnboardingPointerAnchorPtr, ShownPointer> pointerViews;
    // The controller the subscriptions were made on: the asset may be given
    // another one while the presenter is enabled.
    std::shared_ptr<OnboardingPointerController> subscribedController;
};

}  // namespace Halvex::Onboarding

/*
 * Mirrors the controller's active pointers onto a fixed pool of views. An add event reserves a
 * view and subscribes to the anchor; each transform the anchor reports shows the view and starts a
 * routine that places it frame by frame, and an empty one hides it. A remove event undoes this and
 * frees the view. Subscriptions and view maps last from enable to disable, and the input blocker
 * is recomputed whenever a view is shown, hidden or freed.
 */
#include "scenes_ui/onboarding/pointers/OnboardingPointerPresenter.h"

#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Onboarding {

using Platform::Engine::GameObject;
using Platform::Engine::Handle;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

namespace {

// Below the lower limit gives the lower limit, else above the upper gives the
// upper: a view wider than its parent (lower above upper) sits at the lower.
float KeepWithin(float value, float lower, float upper) {
    return value < lower ? lower : (value > upper ? upper : value);
}

GameObject* ViewObject(const OnboardingPointerPresenter::Pointer& view) {
    return view.Transform ? &view.Transform->GetGameObject() : nullptr;
}

}  // namespace

void OnboardingPointerPresenter::Awake() {
    // A stack of the array: the last view is taken first.
    pointerViewPool = pointers;
    for (const Pointer& view : pointerViewPool) {
        // Free views stay hidden until an anchor reports a transform.
        if (GameObject* object = ViewObject(view)) object->SetActive(false);
    }
    if (inputBlocker) inputBlocker->raycastTarget = false;
}

void OnboardingPointerPresenter::OnEnable() {
    if (!controller) throw Platform::Runtime::NullReferenceException("The pointer presenter has no controller asset");
    subscribedController = controller->Value();
    if (!subscribedController)
        throw Platform::Runtime::NullReferenceException("The onboarding pointer controller asset is empty");
    ActiveOnboardingPointers& active = subscribedController->ActivePointers();
    subscriptions.Add(active.ObserveAdd()->Subscribe(
        [this](const Platform::Reactive::DictionaryAddEvent<OnboardingPointerAnchorPtr, OnboardingPointerPtr>& added) {
            OnPointerAdded(added.Key, added.Value);
        }));
    subscriptions.Add(active.ObserveRemove()->Subscribe(
        [this](const Platform::Reactive::DictionaryRemoveEvent<OnboardingPointerAnchorPtr, OnboardingPointerPtr>&
                   removed) { OnPointerRemoved(removed.Key); }));
    // Pointers added before this subscription are replayed by hand, so enabling late or again
    // shows the same set.
    for (const OnboardingPointerAnchorPtr& anchor : active.Keys()) OnPointerAdded(anchor, active[anchor]);
}

void OnboardingPointerPresenter::OnDisable() {
    // Events stop before the views are freed. The composite is cleared rather than disposed
    // because the next OnEnable adds to it again.
    subscriptions.Clear();
    if (!subscribedController) return;
    // Moving empties the member, which makes OnPointerClick ignore clicks while disabled; the
    // local keeps the controller alive for the loop. OnPointerRemoved changes the presenter's own
    // maps, not the dictionary being walked.
    std::shared_ptr<OnboardingPointerController> shown = std::move(subscribedController);
    for (const OnboardingPointerAnchorPtr& anchor : shown->ActivePointers().Keys()) {
        // Only what this presenter shows: an add it refused left no view.
        if (pointerViews.contains(anchor)) OnPointerRemoved(anchor);
    }
}

void OnboardingPointerPresenter::OnPointerAdded(const OnboardingPointerAnchorPtr& anchor,
                                                const OnboardingPointerPtr& pointer) {
    // Both checks come before any change, so a refused add leaves the maps and the pool as they
    // were.
    if (pointerSubscriptions.contains(anchor))
        throw Platform::Runtime::ArgumentException("An item with the same key has already been added.");
    if (pointerViewPool.empty())
        throw Platform::Runtime::InvalidOperationException("No free onboarding pointer view: more pointers than views");
    auto composite = std::make_shared<Platform::Reactive::CompositeDisposable>();
    pointerSubscriptions.emplace(anchor, composite);
    // The entry must exist before the anchor is subscribed to: OnAnchorChanged looks the view up
    // by key and does nothing when it is missing, so a value reported during Subscribe would be
    // lost.
    pointerViews.emplace(anchor, ShownPointer{pointerViewPool.back(), pointer});
    pointerViewPool.pop_back();
    composite->Add(
        anchor->Subscribe([this, anchor](const Handle<Transform>& transform) { OnAnchorChanged(anchor, transform); }));
}

void OnboardingPointerPresenter::OnPointerRemoved(const OnboardingPointerAnchorPtr& anchor) {
    auto subscription = pointerSubscriptions.find(anchor);
    if (subscription != pointerSubscriptions.end()) {
        // Taken out of the map first, so the composite outlives its entry. Disposing it before the
        // view is freed keeps later anchor changes from reaching a view that may serve another
        // pointer.
        std::shared_ptr<Platform::Reactive::CompositeDisposable> composite = std::move(subscription->second);
        pointerSubscriptions.erase(subscription);
        composite->Dispose();
    }
    auto shown = pointerViews.find(anchor);
    if (shown == pointerViews.end()) return;
    // Copied because erasing the entry destroys the original.
    Pointer view = shown->second.view;
    pointerViews.erase(shown);
    pointerViewPool.push_back(view);
    // Hiding also ends the view's FollowAnchor loop, which runs only while the view is active.
    if (GameObject* object = ViewObject(view)) object->SetActive(false);
    UpdateInputBlocker();
}

void OnboardingPointerPresenter::OnAnchorChanged(const OnboardingPointerAnchorPtr& key,
                                                 const Handle<Transform>& anchor) {
    auto shown = pointerViews.find(key);
    if (shown == pointerViews.end()) return;
    // A copy, so the calls below don't depend on the map entry staying in place.
    const ShownPointer entry = shown->second;
    // An empty anchor hides the view but keeps it reserved, so the pointer reappears when the
    // anchor gets a transform again.
    if (GameObject* object = ViewObject(entry.view)) object->SetActive(static_cast<bool>(anchor));
    // Started after the view is activated, since the loop would end at once on an inactive view.
    if (anchor) StartRoutine(FollowAnchor(entry.view, entry.pointer, anchor));
    UpdateInputBlocker();
}

Platform::Engine::Routine OnboardingPointerPresenter::FollowAnchor(Pointer view, OnboardingPointerPtr pointer,
                                                                   Handle<Transform> anchor) {
    // Checked again after every yield, because the view can be hidden or the anchor can go away
    // between frames.
    while (view.Transform && view.Transform->GetGameObject().ActiveSelf() && anchor) {
        PlaceView(view, *pointer, *anchor);
        if (!pointer->Text().empty() && view.Text) view.Text->Set(pointer->Text());
        co_yield nullptr;
    }
}

// Recomputed from all shown pointers instead of counted, so no add or remove has to be balanced. A
// pointer whose view is hidden doesn't block, and one visible blocking pointer is enough.
void OnboardingPointerPresenter::UpdateInputBlocker() {
    if (!inputBlocker) return;
    bool blocking = false;
    for (const auto& [anchor, shown] : pointerViews) {
        GameObject* object = ViewObject(shown.view);
        if (object != nullptr && object->ActiveSelf() && shown.pointer->BlockOtherInput()) {
            blocking = true;
            break;
        }
    }
    inputBlocker->raycastTarget = blocking;
}

void OnboardingPointerPresenter::PlaceView(const Pointer& view, const OnboardingPointer& pointer,
                                           Transform& anchor) const {
    if (!view.Transform) throw Platform::Runtime::NullReferenceException("An onboarding pointer view has no transform");
    if (!activeCamera) throw Platform::Runtime::NullReferenceException("The pointer presenter has no camera asset");
    Platform::Engine::Camera* camera = activeCamera->Value().Get();
    // The camera's scene may not be loaded yet: place the view once it is.
    if (camera == nullptr) return;
    if (!camera->orthographic)
        throw Platform::Runtime::NotImplementedException("Non-orthographic cameras are not supported");
    if (!canvas) throw Platform::Runtime::NullReferenceException("The pointer presenter has no canvas");
    Platform::Engine::RectTransform& own = *view.Transform;
    Platform::Engine::RectTransform* parent = own.ParentRect();
    if (parent == nullptr)
        throw Platform::Runtime::InvalidOperationException("An onboarding pointer view needs a layout rect parent");

    // Degrees to radians: an angle of 90 gives the direction (0, 1), straight above the anchor.
    const float theta = pointer.AngleFromAnchor() * (std::numbers::pi_v<float> / 180.0f);
    const Vector2 direction{std::cos(theta), std::sin(theta)};

    Vector2 halfSize{};
    Vector2 pivotOffset{};
    // A plain transform has no size, so both values stay zero and the view is placed from its
    // position alone.
    if (auto* anchorRect = dynamic_cast<Platform::Engine::RectTransform*>(&anchor)) {
        const Platform::Engine::Rect rect = anchorRect->GetRect();
        halfSize = {rect.width / 2, rect.height / 2};
        // The way from the rect's centre to its pivot. A 100 by 40 rect with pivot (0, 0) gives
        // (-50, -20); subtracting that from the position below leads to the centre.
        pivotOffset = {(anchorRect->Pivot().x - 0.5f) * rect.width, (anchorRect->Pivot().y - 0.5f) * rect.height};
    }

    Vector3 world = anchor.Position();
    // The depth becomes that of the canvas plane, so anchors at different depths are all converted
    // on one plane.
    world.z = camera->Position().z + canvas->planeDistance;
    const Vector3 local = parent->InverseTransformPoint(world);

    const Vector2 size{own.Width(), own.Height()};
    const Vector2 halfView{size.x / 2, size.y / 2};
    const Vector2 offset = pointer.OffsetFromAnchor();
    // Goes from the anchor's centre by half the anchor and half the view along the direction, then
    // adds the offset. At angle 0, with centre x 300, half sizes 50 and 100 and offset 10, x is
    // 460.
    const Vector2 wanted{local.x - pivotOffset.x + halfSize.x * direction.x + halfView.x * direction.x + offset.x,
                         local.y - pivotOffset.y + halfSize.y * direction.y + halfView.y * direction.y + offset.y};

    // Half the room left around the view, measured from the parent's local origin. A parent 1000
    // wide and a view 200 wide give 400, so a wanted x of 460 is placed at 400.
    const Vector2 limit{parent->Width() / 2 - halfView.x, parent->Height() / 2 - halfView.y};
    const Vector2 placed{KeepWithin(wanted.x, -limit.x, limit.x), KeepWithin(wanted.y, -limit.y, limit.y)};
    own.SetLocalPosition({placed.x, placed.y, 0});

    if (view.PointerTransform) {
        view.PointerTransform->SetLocalEulerAngles({0, 0, pointer.AngleFromAnchor()});
        // The arrow sits on the view's side facing the anchor and makes up for the clamping.
        // Continuing the example, 460 - 400 - 100 gives -40 instead of -100, so the arrow stays at
        // x 360 in the parent, where it would be without the limit.
        view.PointerTransform->SetLocalPosition(
            {wanted.x - placed.x - halfView.x * direction.x, wanted.y - placed.y - halfView.y * direction.y, 0});
    }
}

void OnboardingPointerPresenter::OnPointerClick(Platform::Engine::PointerEventData& eventData) {
    if (!subscribedController) return;
    ActiveOnboardingPointers& active = subscribedController->ActivePointers();
    for (const OnboardingPointerAnchorPtr& key : active.Keys()) {
        if (!pointerViews.contains(key)) continue;
        const Handle<Transform> anchor = key->Value();
        // The cast yields null both for an empty anchor and for one without a layout rect; neither
        // can be hit.
        auto* rect = dynamic_cast<Platform::Engine::RectTransform*>(anchor.Get());
        if (rect == nullptr || !Platform::Engine::RectTransformUtility::RectangleContainsScreenPoint(
                                   *rect, eventData.position, eventData.PressEventCamera()))
            continue;
        auto* handler = rect->GetGameObject().GetComponentInChildren<Platform::Engine::IPointerClickHandler>();
        // A hit anchor without a handler doesn't end the search, as another pointer's anchor may
        // lie under the same point.
        if (handler == nullptr) continue;
        handler->OnPointerClick(eventData);
        // One click reaches one handler at most. Leaving at once also matters because the handler
        // may add or remove pointers and so change the keys being walked.
        return;
    }
}

}  // namespace Halvex::Onboarding

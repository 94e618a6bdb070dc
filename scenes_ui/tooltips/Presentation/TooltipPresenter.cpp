/*
 * Keeps a tooltip beside its anchor by projecting the anchor's position again on every engine
 * update. A new model stores the tooltip, writes its text and subscribes UpdateView, which goes
 * from world to screen to the parent's local space, then adds the offset and limits the result.
 * Missing wiring throws, while a camera or anchor that isn't there leaves the last position.
 */
#include "scenes_ui/tooltips/Presentation/TooltipPresenter.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Tooltips::Presentation {

namespace {

// Below the lower limit gives the lower limit, otherwise above the upper
// gives the upper: when the tooltip is wider than its parent (lower above
// upper) the lower limit wins.
float Limit(float value, float lower, float upper) {
    // With a parent 100 wide and a tooltip 200 wide the limits are 50 and -50, and a value of 0
    // gives 50. std::clamp may not be called with limits crossed like this.
    if (value < lower) return lower;
    if (value > upper) return upper;
    return value;
}

}  // namespace

void TooltipPresenter::OnModelChanged(const std::shared_ptr<Tooltip>& tooltip) {
    shown = tooltip;
    if (!textView) throw Platform::Runtime::NullReferenceException("The tooltip presenter has no text view");
    // The text is written only here, whereas the anchor and offset are read again on each update.
    textView->Set(tooltip->Text());
    ModelSubscriptions().Add(GetEngine().EveryUpdate().Subscribe([this] { UpdateView(); }));
}

void TooltipPresenter::UpdateView() {
    using Platform::Engine::Vector2;
    using Platform::Engine::Vector3;

    if (!activeCamera) throw Platform::Runtime::NullReferenceException("The tooltip presenter has no camera asset");
    Platform::Engine::Camera* camera = activeCamera->Value().Get();
    // The camera's scene may not be loaded yet: wait for it.
    if (camera == nullptr) return;
    if (!camera->orthographic)
        throw Platform::Runtime::NotImplementedException("Non-orthographic cameras are not supported");

    if (!shown || !shown->SceneAnchor()) return;
    Platform::Engine::Transform* anchor = shown->SceneAnchor()->Value().Get();
    if (anchor == nullptr) return;

    if (!canvas) throw Platform::Runtime::NullReferenceException("The tooltip presenter has no canvas");
    auto* own = GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    Platform::Engine::RectTransform* parent = own != nullptr ? own->ParentRect() : nullptr;
    if (parent == nullptr)
        throw Platform::Runtime::InvalidOperationException("A tooltip presenter needs a layout rect inside another");

    Vector3 world = anchor->Position();
    // Puts the point on the canvas plane's depth, whatever the anchor's own z: a camera at z -10
    // with a plane distance of 100 gives 90.
    world.z = camera->Position().z + canvas->planeDistance;
    const Vector2 screen = camera->WorldToScreenPoint(world).XY();
    Vector2 projected{};
    if (!Platform::Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *parent, screen, canvas->RootCanvas()->EventCamera(), projected))
        return;

    // The projected point is the anchor's pivot; subtracting this moves it to the rect's center. A
    // pivot x of 0 and a width of 100 give -50, which shifts the tooltip 50 to the right. A plain
    // transform has no rect and needs no shift.
    Vector2 correction{};
    if (auto* anchorRect = dynamic_cast<Platform::Engine::RectTransform*>(anchor)) {
        const Platform::Engine::Rect rect = anchorRect->GetRect();
        correction = {(anchorRect->Pivot().x - 0.5f) * rect.width, (anchorRect->Pivot().y - 0.5f) * rect.height};
    }

    const Vector2 offset = shown->OffsetFromAnchor();
    const float x = offset.x + projected.x - correction.x;
    const float y = offset.y + projected.y - correction.y;

    // The room left on either side of the center: a parent of 800 and a tooltip of 200 allow -300
    // to 300, so an x of 350 ends at 300. The limits meet the parent's edges when both pivots are
    // centered.
    const float halfWidth = parent->Width() / 2 - own->Width() / 2;
    const float halfHeight = parent->Height() / 2 - own->Height() / 2;
    own->SetLocalPosition({Limit(x, -halfWidth, halfWidth), Limit(y, -halfHeight, halfHeight), 0});
}

}  // namespace Halvex::Tooltips::Presentation

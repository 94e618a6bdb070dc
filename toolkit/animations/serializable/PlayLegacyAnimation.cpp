#include "toolkit/animations/serializable/PlayLegacyAnimation.h"

#include <utility>

#include "platform/engine/Component.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Animations {

ILegacyAnimationClip& PlayLegacyAnimation::Clip() const {
    if (!animationClip) throw Platform::Runtime::NullReferenceException("The legacy animation has no clip");
    return *animationClip;
}

Platform::Engine::Routine PlayLegacyAnimation::Play(std::function<void()> onComplete) {
    Reset();
    ILegacyAnimationClip& clip = Clip();
    animation->Play(clip.Name());
    co_yield Platform::Engine::WaitForSeconds{clip.Length()};
    if (onComplete) onComplete();
}

void PlayLegacyAnimation::Skip() {
    Reset();
    auto* component = dynamic_cast<Platform::Engine::Component*>(&*animation);
    if (component == nullptr)
        throw Platform::Runtime::InvalidCastException("The legacy animation is not a component of a scene object");
    Clip().SampleAnimation(component->GetGameObject(), 1.0f);
}

}  // namespace Halvex::Animations

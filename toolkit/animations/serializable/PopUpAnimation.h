#pragma once

#include <memory>

#include "platform/engine/Handle.h"
#include "platform/engine/ui/Transform.h"
#include "toolkit/animations/serializable/PopUpAnimationConfig.h"
#include "toolkit/animations/serializable/TweenAnimation.h"

namespace Halvex::Animations {

// Scales a transform uniformly along its config's curve; its end state is
// the natural scale (1, 1, 1).
class PopUpAnimation final : public TweenAnimation {
public:
    std::shared_ptr<PopUpAnimationConfig> config;
    Platform::Engine::Handle<Platform::Engine::Transform> scaleTarget;

    void Read(Platform::Assets::FieldReader& reader);

protected:
    void SetStartValue() override;
    void SetEndValue() override;
    Platform::Tweening::Tween MakeTween() override;

private:
    const PopUpAnimationConfig& Config() const;
};

}  // namespace Halvex::Animations

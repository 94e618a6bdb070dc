#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "toolkit/animations/SerializableAnimation.h"

namespace Platform::Assets {
class FieldReader;
}

namespace Halvex::Animations {

// Plays its children together. It steps each child's routine by hand, one
// step per frame, without waiting for what the step yields: a child that
// waits for its tween calls back on its second step, and the composite
// completes on the frame after every child has called back.
class CompositeAnimation final : public SerializableAnimation {
public:
    std::vector<std::shared_ptr<SerializableAnimation>> animations;

    Platform::Engine::Routine Play(std::function<void()> onComplete) override;
    void Skip() override;
    void Reset() override;

    void Read(Platform::Assets::FieldReader& reader);

private:
    int routinesLeft = 0;
};

}  // namespace Halvex::Animations

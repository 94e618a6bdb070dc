/*
 * Groups several selectable animations behind the single ISelectableAnimation interface, so a
 * button or toggle can drive them as one. Each override passes its own operation to RunAll, which
 * gives the same duration and token to the members, so one cancellation reaches them all.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/assets/FieldReader.h"
#include "scenes_ui/selectables/ISelectableAnimation.h"

namespace Halvex::Selectables::Presentation {

// Runs the same transition on every member at once; done when all are.
class CompositeSelectableAnimation : public ISelectableAnimation {
public:
    // Members may themselves be composites, but a composite must not contain itself, directly or
    // through another: RunAll would recurse without end.
    std::vector<std::shared_ptr<ISelectableAnimation>> animations;

    Platform::Tasks::Task<void> TransitionToNormal(float duration, Platform::Tasks::CancellationToken token) override;
    Platform::Tasks::Task<void> TransitionToHighlighted(float duration,
                                                        Platform::Tasks::CancellationToken token) override;
    Platform::Tasks::Task<void> TransitionToPressed(float duration, Platform::Tasks::CancellationToken token) override;
    Platform::Tasks::Task<void> TransitionToDisabled(float duration, Platform::Tasks::CancellationToken token) override;
    Platform::Tasks::Task<void> TransitionToSelected(float duration, Platform::Tasks::CancellationToken token) override;

    void Read(Platform::Assets::FieldReader& reader) { reader.Read("animations", animations); }

private:
    using Operation = Platform::Tasks::Task<void> (ISelectableAnimation::*)(float, Platform::Tasks::CancellationToken);
    // The pointer names a virtual method of the interface, so calling it picks each member's
    // override.
    Platform::Tasks::Task<void> RunAll(Operation operation, float duration,
                                       const Platform::Tasks::CancellationToken& token);

    // Reused between transitions so a state change does not grow a new list.
    std::vector<Platform::Tasks::Task<void>> tasks;
};

}  // namespace Halvex::Selectables::Presentation

#pragma once

#include <memory>

#include "game/day_time/DayTimeConfig.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"

namespace Halvex::Cragwight::DayTime {

// The phase of the game, day or night, and the progress through it (0 to 1).
// The day lasts a fixed time; the night lasts until its wave is dead. When
// the phase flips, the progress is already 0.
class IDayTimeController : public virtual Platform::Runtime::Object {
public:
    ~IDayTimeController() override = default;

    virtual const std::shared_ptr<const DayTimeConfig>& Config() const = 0;
    // True at the start.
    virtual const Platform::Reactive::ReadOnlyReactivePropertyPtr<bool>& IsDay() const = 0;
    virtual const Platform::Reactive::ReadOnlyReactivePropertyPtr<float>& PhaseProgress() const = 0;
};

using DayTimeControllerPtr = std::shared_ptr<IDayTimeController>;

}  // namespace Halvex::Cragwight::DayTime

#pragma once

namespace Platform::Tasks {

// Which clock a wait in seconds counts: game time, scaled by the engine's
// time scale (the default), or real time, which ignores it.
//     co_await Delay(0.5f, TimeScale::Ignored);
enum class TimeScale : bool { Applied, Ignored };

}  // namespace Platform::Tasks

#include "platform/engine/sdl/FramePacer.h"

#include <algorithm>
#include <thread>

namespace Platform::Engine::Sdl {

double FramePacer::Wait() {
    next += std::chrono::duration_cast<Clock::duration>(period);
    Clock::time_point now = Clock::now();
    if (next < now - std::chrono::duration_cast<Clock::duration>(period)) {
        next = now;  // fell behind by more than a frame
    } else if (next > now) {
        // Sleep most of the way, then yield: sleeps overshoot by up to a millisecond.
        auto early = next - std::chrono::milliseconds(1);
        if (early > now) std::this_thread::sleep_until(early);
        while (Clock::now() < next) std::this_thread::yield();
    }
    now = Clock::now();
    double seconds = std::chrono::duration<double>(now - last).count();
    last = now;
    return std::clamp(seconds, 0.0, MaxFrameSeconds);
}

}  // namespace Platform::Engine::Sdl

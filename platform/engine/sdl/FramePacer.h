#pragma once

#include <chrono>

namespace Platform::Engine::Sdl {

// Paces a loop to a frame rate and measures real frame times. Wait() sleeps
// until the next frame is due and returns the seconds since the previous
// one; a loop that falls behind starts afresh instead of rushing frames to
// catch up, and no frame time exceeds MaxFrameSeconds (a stall in a
// debugger is not a long step of game time).
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr double MaxFrameSeconds = 0.1;

    // 60 when the rate is not set (0 or less).
    explicit FramePacer(int framesPerSecond = 60) { SetRate(framesPerSecond); }
    void SetRate(int framesPerSecond) {
        period = std::chrono::duration<double>(1.0 / (framesPerSecond > 0 ? framesPerSecond : 60));
    }

    double Wait();
    // The frame time the next Wait would report if it returned now.
    double Elapsed() const { return std::chrono::duration<double>(Clock::now() - last).count(); }

private:
    std::chrono::duration<double> period{1.0 / 60};
    Clock::time_point last = Clock::now();
    Clock::time_point next = last;
};

}  // namespace Platform::Engine::Sdl

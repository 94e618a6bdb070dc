#pragma once

#include <cstdint>

namespace Platform::Engine {

class Engine;

// The engine's clocks. Frame times come from whoever steps the engine (a
// test with chosen values, the desktop runner with measured ones), so the
// "real" clock is the sum of the unscaled frame times, never the wall clock:
// a run with fixed frame times is reproducible.
class EngineTime {
public:
    // The current frame's time in seconds, multiplied by the time scale.
    float DeltaTime() const { return deltaTime; }
    // The current frame's time in seconds, whatever the time scale.
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    // Game time since the first frame: the sum of the scaled frame times,
    // including the current frame.
    float ScaledTimeSinceStart() const { return static_cast<float>(scaledTimeSinceStart); }
    double ScaledTimeSinceStartAsDouble() const { return scaledTimeSinceStart; }
    // Real time since the first frame: the sum of the unscaled frame times.
    float RealTimeSinceStart() const { return static_cast<float>(realTimeSinceStart); }
    double RealTimeSinceStartAsDouble() const { return realTimeSinceStart; }

    // 1 by default; 0 pauses game time. Takes effect from the next frame.
    float TimeScale() const { return timeScale; }
    // Throws ArgumentOutOfRangeException for a negative or non-finite scale.
    void SetTimeScale(float scale);

    // The number of the running frame (1 in the first Step); between frames,
    // the number of the last one; 0 before the first frame.
    std::int64_t FrameCount() const { return frameCount; }

    // -1 (the default) means "not set": the runner paces frames its own way.
    // The engine stores the value; the desktop runner honours it.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

    // Whether the display may dim while the game runs; false by default.
    bool ScreenNeverSleeps() const { return screenNeverSleeps; }
    void SetScreenNeverSleeps(bool value) { screenNeverSleeps = value; }

    // --- Fixed steps ---
    // Game time is also cut into fixed steps of FixedDeltaTime seconds (1/60
    // by default), run before the frame's update phase (Engine::
    // EveryFixedStep): a frame runs as many as the scaled game time it adds
    // completes, so what steps by them (2D physics) depends only on the game
    // time, not on how it was cut into frames. At most MaximumDeltaTime
    // seconds (1/3 by default) of one frame are counted, so one long frame
    // does not stall the next ones with a burst of steps; the rest of it is
    // dropped.
    float FixedDeltaTime() const { return fixedDeltaTime; }
    // Throws ArgumentOutOfRangeException unless finite and above 0.
    void SetFixedDeltaTime(float seconds);
    float MaximumDeltaTime() const { return maximumDeltaTime; }
    // Throws ArgumentOutOfRangeException unless finite and above 0.
    void SetMaximumDeltaTime(float seconds);

private:
    friend class Engine;
    void BeginFrame(float unscaledSeconds);
    // The number of fixed steps this frame completes, taken off the
    // accumulated game time.
    int TakeFixedSteps();

    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double scaledTimeSinceStart = 0;
    double realTimeSinceStart = 0;
    float timeScale = 1;
    std::int64_t frameCount = 0;
    int targetFrameRate = -1;
    bool screenNeverSleeps = false;
    float fixedDeltaTime = 1.0f / 60;
    float maximumDeltaTime = 1.0f / 3;
    double fixedStepDebt = 0;  // game time not yet run by fixed steps
};

}  // namespace Platform::Engine

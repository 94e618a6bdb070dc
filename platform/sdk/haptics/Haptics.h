#pragma once

#include <cstddef>

// Haptics stand-in:
// Haptics stand-in (`platform_sdk_haptics`, `Platform::Sdk::Haptics::Of(
// engine)`): the library's global on/off switch (kept on the engine, on by
// default) and `Play(pattern)`, which counts what played or was suppressed.

namespace Platform::Engine {
class Engine;
}

namespace Platform::Sdk {

// The kinds of vibration feedback a game asks for.
enum class HapticPattern { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, Rigid, Soft };

// The haptics library: every vibration of the game goes through it, and its
// one switch decides whether any of them plays. The switch is the library's
// global setting; it lives with the engine (Of), the project's one global, so
// each engine, and each test, starts with haptics on.
//
// The desktop has no vibration motor: a vibration that plays is counted, so
// code and tests can see what the player would have felt.
class Haptics {
public:
    // The engine's haptics, attached on first use.
    static Haptics& Of(Engine::Engine& engine);
    // Of the current engine; InvalidOperationException when there is none.
    static Haptics& Current();

    bool HapticsEnabled() const { return enabled; }
    void SetHapticsEnabled(bool value) { enabled = value; }

    // Plays the vibration when haptics are on; returns whether it played.
    bool Play(HapticPattern pattern);

    std::size_t PlayedCount() const { return played; }
    std::size_t SuppressedCount() const { return suppressed; }

private:
    bool enabled = true;
    std::size_t played = 0;
    std::size_t suppressed = 0;
};

}  // namespace Platform::Sdk

/*
 * Counts each requested vibration as played or suppressed, depending on the engine's switch; the
 * pattern does not change the result.
 */
#include "platform/sdk/haptics/Haptics.h"

#include "platform/engine/Engine.h"

namespace Platform::Sdk {

Haptics& Haptics::Of(Engine::Engine& engine) {
    return engine.FindOrAttach<Haptics>();
}

Haptics& Haptics::Current() {
    return Of(Engine::Engine::RequireCurrent());
}

bool Haptics::Play(HapticPattern) {
    if (!enabled) {
        ++suppressed;
        return false;
    }
    ++played;
    return true;
}

}  // namespace Platform::Sdk

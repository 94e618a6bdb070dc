#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/particles/ParticleSystem.h"

namespace Halvex {

// Plays and stops a group of particle systems together, from engine events
// (a button, an animation event).
class ControlParticles : public Platform::Engine::Component {
public:
    // --- Editor-set field ---
    std::vector<Platform::Engine::Handle<Platform::Engine::ParticleSystem>> particles;

    // Every system of `particles` in order; a destroyed one is a
    // NullReferenceException that stops the walk there.
    void Play();
    void Stop();
};

}  // namespace Halvex

/*
 * Forwards one play or stop call to each listed system.
 */
#include "core/utilities/ControlParticles.h"

namespace Halvex {

void ControlParticles::Play() {
    for (const auto& system : particles) system->Play();
}

void ControlParticles::Stop() {
    for (const auto& system : particles) system->Stop();
}

}  // namespace Halvex

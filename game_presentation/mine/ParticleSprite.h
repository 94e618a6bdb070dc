#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/SpriteRenderer.h"

namespace Halvex::Cragwight::Presentation {

// What a particle system looks like on screen: a sprite shown while the
// system plays (a drill), or while particles it emitted are alive (a burst
// of dust where a rock is hit).
class ParticleSprite final : public Platform::Engine::Component {
public:
    enum class Shown : bool { WhilePlaying, WhileAlive };

    Platform::Engine::Handle<Platform::Engine::ParticleSystem> particles;
    Platform::Engine::Handle<Platform::Engine::SpriteRenderer> sprite;
    Shown shown = Shown::WhilePlaying;

protected:
    void Update() override {
        auto* system = particles.Get();
        auto* renderer = sprite.Get();
        if (system == nullptr || renderer == nullptr) return;
        renderer->SetEnabled(shown == Shown::WhilePlaying ? system->IsPlaying() : system->IsAlive());
    }
};

}  // namespace Halvex::Cragwight::Presentation

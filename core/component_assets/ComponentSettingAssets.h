#pragma once

#include "core/component_assets/SetReactiveComponentAsset.h"
#include "core/reactive_assets/ReactiveAsset.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Transform.h"

namespace Halvex::ReactiveAssets {

// The concrete forms, one per published component type.
class SetParticlesReactiveAsset final : public SetReactiveComponentAsset<Platform::Engine::ParticleSystem> {};
class SetReactiveLayoutRectAsset final : public SetReactiveComponentAsset<Platform::Engine::RectTransform> {};
class SetReactiveTransformAsset final : public SetReactiveComponentAsset<Platform::Engine::Transform> {};
class SetScrollViewReactiveAsset final : public SetReactiveComponentAsset<Platform::Engine::ScrollRect> {};

// The particle-system asset, which the basic set lacks (the others are in
// core/reactive_assets/BasicReactiveAssets.h).
class ParticlesReactiveAsset final : public ReactiveAsset<Platform::Engine::ParticleSystem> {};

}  // namespace Halvex::ReactiveAssets

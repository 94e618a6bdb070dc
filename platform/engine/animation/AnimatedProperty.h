#pragma once

#include <array>

#include "platform/assets/FieldReader.h"

namespace Platform::Engine {

// The properties a clip's curve can pose. Transform properties need a
// Transform on the target object; the alphas a CanvasGroup or a Graphic.
enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    RotationZ,  // local Euler angle about z, in degrees
    CanvasGroupAlpha,
    GraphicAlpha,  // the alpha of the Graphic's own colour
};

}  // namespace Platform::Engine

template <>
struct Platform::Assets::EnumTable<Platform::Engine::AnimatedProperty> {
    using P = Platform::Engine::AnimatedProperty;
    static constexpr std::array Entries{
        EnumEntry<P>{"LocalPositionX", P::LocalPositionX}, EnumEntry<P>{"LocalPositionY", P::LocalPositionY},
        EnumEntry<P>{"LocalPositionZ", P::LocalPositionZ}, EnumEntry<P>{"LocalScaleX", P::LocalScaleX},
        EnumEntry<P>{"LocalScaleY", P::LocalScaleY},       EnumEntry<P>{"LocalScaleZ", P::LocalScaleZ},
        EnumEntry<P>{"RotationZ", P::RotationZ},           EnumEntry<P>{"CanvasGroupAlpha", P::CanvasGroupAlpha},
        EnumEntry<P>{"GraphicAlpha", P::GraphicAlpha},
    };
};

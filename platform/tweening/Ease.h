#pragma once

#include <array>

#include "platform/assets/FieldReader.h"

namespace Platform::Tweening {

// How a tween's progress (0 at its start, 1 at its end) maps to the share of
// the way from its start value to its end value. Every ease gives exactly 0
// at 0 and exactly 1 at 1.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,  // the default of every tween
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    InOutSine,
    OutBounce,
    InOutBounce,
};

float Evaluate(Ease ease, float t);

// What a looping tween does at the end of each cycle.
enum class LoopType {
    Restart,  // jumps back to the start value
    Yoyo,     // plays back to the start value, then forward again
};

}  // namespace Platform::Tweening

template <>
struct Platform::Assets::EnumTable<Platform::Tweening::Ease> {
    using Ease = Platform::Tweening::Ease;
    static constexpr std::array Entries{
        EnumEntry<Ease>{"Linear", Ease::Linear},           EnumEntry<Ease>{"InQuad", Ease::InQuad},
        EnumEntry<Ease>{"OutQuad", Ease::OutQuad},         EnumEntry<Ease>{"InOutQuad", Ease::InOutQuad},
        EnumEntry<Ease>{"InCubic", Ease::InCubic},         EnumEntry<Ease>{"OutCubic", Ease::OutCubic},
        EnumEntry<Ease>{"InOutCubic", Ease::InOutCubic},   EnumEntry<Ease>{"InExpo", Ease::InExpo},
        EnumEntry<Ease>{"InOutSine", Ease::InOutSine},     EnumEntry<Ease>{"OutBounce", Ease::OutBounce},
        EnumEntry<Ease>{"InOutBounce", Ease::InOutBounce},
    };
};

template <>
struct Platform::Assets::EnumTable<Platform::Tweening::LoopType> {
    using LoopType = Platform::Tweening::LoopType;
    static constexpr std::array Entries{
        EnumEntry<LoopType>{"Restart", LoopType::Restart},
        EnumEntry<LoopType>{"Yoyo", LoopType::Yoyo},
    };
};

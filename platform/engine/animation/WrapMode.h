#pragma once

#include <array>

#include "platform/assets/FieldReader.h"

namespace Platform::Engine {

// What a playing clip does at its end: stop there, or start over.
enum class WrapMode { Once, Loop };

}  // namespace Platform::Engine

template <>
struct Platform::Assets::EnumTable<Platform::Engine::WrapMode> {
    static constexpr std::array Entries{
        EnumEntry<Platform::Engine::WrapMode>{"Once", Platform::Engine::WrapMode::Once},
        EnumEntry<Platform::Engine::WrapMode>{"Loop", Platform::Engine::WrapMode::Loop},
    };
};

#pragma once

#include <SDL.h>

#include "platform/engine/ui/KeyCode.h"

namespace Platform::Engine::Sdl {

// The game's key for an SDL key; KeyCode::None for keys it does not read.
// The Android back key counts as Escape.
KeyCode MapKey(SDL_Keycode key);

}  // namespace Platform::Engine::Sdl

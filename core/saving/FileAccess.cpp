/*
 * The choice is made afresh on each call, so a serializer built before the engine starts still
 * uses the engine's files later.
 */
#include "core/saving/FileAccess.h"

#include "platform/engine/Engine.h"
#include "platform/engine/persistence/Application.h"

namespace Halvex::Saving {

const Platform::Engine::FileSystem& FileAccess::Get() const {
    if (files) return *files;
    if (Platform::Engine::Engine* engine = Platform::Engine::Engine::Current()) {
        return Platform::Engine::Application::Of(*engine).Files();
    }
    return plain;
}

}  // namespace Halvex::Saving

/*
 * Stores the text and counts the write before calling the sink, so a sink that reads the clipboard
 * sees the new state.
 */
#include "platform/engine/os/Clipboard.h"

#include <memory>

#include "platform/engine/Engine.h"

namespace Platform::Engine {

Clipboard& Clipboard::Of(Engine& engine) {
    return engine.FindOrAttach<Clipboard>();
}

Clipboard& Clipboard::Current() {
    return Of(Engine::RequireCurrent());
}

void Clipboard::SetText(std::string value) {
    text = std::move(value);
    ++writeCount;
    if (sink) sink(text);
}

}  // namespace Platform::Engine

#include "platform/engine/RandomSource.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/runtime/Random.h"

namespace Platform::Engine {

namespace {
// Kept apart from the Random attachment, so an override never hides the
// seeded generator that other code may reach directly.
struct ScriptedRandom {
    std::shared_ptr<Runtime::IRandom> source;
};
}  // namespace

Runtime::IRandom& RandomSource::Of(Engine& engine) {
    if (const ScriptedRandom* scripted = engine.Find<ScriptedRandom>(); scripted != nullptr && scripted->source) {
        return *scripted->source;
    }
    return engine.FindOrAttach<Runtime::Random>();
}

Runtime::IRandom& RandomSource::Current() {
    return Of(Engine::RequireCurrent());
}

void RandomSource::Override(Engine& engine, std::shared_ptr<Runtime::IRandom> scripted) {
    engine.FindOrAttach<ScriptedRandom>().source = std::move(scripted);
}

}  // namespace Platform::Engine

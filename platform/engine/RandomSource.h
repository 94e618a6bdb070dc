#pragma once

#include <memory>

#include "platform/runtime/IRandom.h"

namespace Platform::Engine {

class Engine;

// The engine's one random source as code that draws sees it: the seeded
// Runtime::Random attached to the engine (`engine.FindOrAttach<Random>()`,
// which the program seeds with --seed), unless a scripted source has been
// put in its place. Every draw of the simulation goes through here, so a
// test can choose the values of every draw without a seam per class.
struct RandomSource {
    static Runtime::IRandom& Of(Engine& engine);
    // Of the current engine; InvalidOperationException when there is none.
    static Runtime::IRandom& Current();
    // Draws go to `scripted` from now on, until it is replaced; null returns
    // them to the engine's seeded Random.
    static void Override(Engine& engine, std::shared_ptr<Runtime::IRandom> scripted);
};

}  // namespace Platform::Engine

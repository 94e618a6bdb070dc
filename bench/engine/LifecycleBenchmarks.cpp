// Destroying and deactivating many objects at once, as the mine does when it
// regenerates its rocks: 4,000 and 16,000 objects with a component each,
// under one parent or as roots. The cost per object should not grow with the
// count: the larger case should cost about four times the smaller one, at
// most five (a larger working set costs a little more per object).

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"

namespace {

using Platform::Engine::Component;
using Platform::Engine::Engine;
using Platform::Engine::EngineSettings;
using Platform::Engine::GameObject;

class Rock final : public Component {
protected:
    void Update() override { benchmark::DoNotOptimize(this); }
};

enum class Shape { UnderOneParent, Roots };

struct Scene {
    Engine engine{EngineSettings{.LogToStandardError = false}};
    GameObject* parent = nullptr;
    std::vector<GameObject*> objects;

    Scene(Shape shape, std::size_t count) {
        if (shape == Shape::UnderOneParent) parent = &engine.CreateGameObject("Rocks");
        objects.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            GameObject& rock = engine.CreateGameObject("Rock", parent);
            rock.AddComponent<Rock>();
            objects.push_back(&rock);
        }
        engine.Step(1.0f / 60.0f);  // every component started
    }
};

Shape ShapeOf(const benchmark::State& state) {
    return state.range(1) == 0 ? Shape::UnderOneParent : Shape::Roots;
}

// Each object destroyed, taking effect at the end of the frame.
void BM_DestroyEach(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>(ShapeOf(state), count);
        state.ResumeTiming();
        for (GameObject* object : scene->objects) scene->engine.Destroy(*object);
        scene->engine.Step(1.0f / 60.0f);
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_DestroyEach)
    ->ArgNames({"objects", "roots"})
    ->ArgsProduct({{4000, 16000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The parent deactivated, or each root.
void BM_Deactivate(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Scene scene(ShapeOf(state), count);
    for (auto _ : state) {
        if (scene.parent != nullptr) {
            scene.parent->SetActive(false);
        } else {
            for (GameObject* object : scene.objects) object->SetActive(false);
        }
        state.PauseTiming();
        if (scene.parent != nullptr) {
            scene.parent->SetActive(true);
        } else {
            for (GameObject* object : scene.objects) object->SetActive(true);
        }
        scene.engine.Step(1.0f / 60.0f);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Deactivate)
    ->ArgNames({"objects", "roots"})
    ->ArgsProduct({{4000, 16000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

// One frame of a busy scene drawn off-screen: 2,000 world sprites and 200
// labels on a 540 x 960 screen. "budget" is the frame time as a fraction of
// a 60 Hz frame (16.7 ms), a plain ratio: 0.38 is 38 % of the frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/render/SoftwareRenderer.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Transform.h"
#include "platform/engine/ui/UIRuntime.h"

using namespace Platform::Engine;

namespace {

std::shared_ptr<Sprite> MakeRockSprite() {
    auto pixels = std::make_shared<SpritePixels>();
    pixels->width = pixels->height = 32;
    pixels->rgba.resize(32 * 32 * 4);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            std::uint8_t* p = &pixels->rgba[static_cast<std::size_t>(y * 32 + x) * 4];
            int dx = x - 16, dy = y - 16;
            bool inside = dx * dx + dy * dy < 15 * 15;
            p[0] = static_cast<std::uint8_t>(100 + x * 3);
            p[1] = static_cast<std::uint8_t>(90 + y * 2);
            p[2] = 80;
            p[3] = inside ? 255 : 0;
        }
    }
    return std::make_shared<Sprite>("rock", pixels, 32.0f);
}

struct BusyScene {
    Engine engine{EngineSettings{.LogToStandardError = false}};
    Render::SoftwareRenderer renderer;
    Render::RgbaImage image;
    std::vector<Label*> labels;

    explicit BusyScene(int spriteCount = 2000, int labelCount = 200,
                       int drawThreads = Render::SoftwareRenderer::AllCores)
        : renderer({}, drawThreads) {
        renderer.AttachTo(engine);
        UIRuntime::Install(engine);
        GameObject& cameraObject = engine.CreateGameObject("Main Camera");
        cameraObject.AddComponent<Transform>().SetLocalPosition({0, 0, -10});
        cameraObject.AddComponent<Camera>().orthographicSize = 24;  // 20 pixels a unit

        auto rock = MakeRockSprite();
        for (int i = 0; i < spriteCount; ++i) {
            GameObject& object = engine.CreateGameObject("Rock");
            auto& transform = object.AddComponent<Transform>();
            transform.SetLocalPosition({static_cast<float>(i % 40) * 0.33f - 6.5f,
                                        static_cast<float>(i / 40) * 0.9f - 22, static_cast<float>(i % 7)});
            transform.SetLocalEulerAngles({0, 0, static_cast<float>(i % 13) * 7.0f});
            auto& sprite = object.AddComponent<SpriteRenderer>();
            sprite.sprite = rock;
            sprite.sortingOrder = i % 3;
        }

        GameObject& canvasObject = engine.CreateGameObject("Canvas");
        canvasObject.AddComponent<RectTransform>();
        canvasObject.AddComponent<Canvas>();
        canvasObject.AddComponent<CanvasScaler>().referenceResolution = {1080, 1920};
        for (int i = 0; i < labelCount; ++i) {
            auto& rect = canvasObject.CreateChild("Label").AddComponent<RectTransform>();
            rect.SetAnchorMin({0, 0});
            rect.SetAnchorMax({0, 0});
            rect.SetAnchoredPosition({static_cast<float>(i % 4) * 270 + 135, static_cast<float>(i / 4) * 38 + 20});
            rect.SetSizeDelta({260, 36});
            auto& label = rect.GetGameObject().AddComponent<Label>();
            label.fontSize = 28;
            label.SetText("Gold <mspace=0.56em>" + std::to_string(1000 + i) + "</mspace>");
            labels.push_back(&label);
        }
        // Warm: textures and texts are made once.
        Frame();
    }

    void Frame() {
        engine.Step(1.0f / 60.0f);
        renderer.Render(engine, image);
        benchmark::DoNotOptimize(image.Pixels().data());
    }
};

// Times the frames itself: a rate counter would print the ratio with a unit
// of seconds.
template <class Frame>
void RunFrames(benchmark::State& state, const BusyScene& scene, Frame frame) {
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) frame();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
    state.counters["pixels"] = static_cast<double>(scene.renderer.Stats().pixels);
    state.counters["budget"] = elapsed.count() * 60.0 / static_cast<double>(state.iterations());
}

// The steady state: nothing changes, so every text and texture is cached.
void BM_Frame_2000Sprites200Labels(benchmark::State& state) {
    BusyScene scene;
    RunFrames(state, scene, [&] { scene.Frame(); });
}
BENCHMARK(BM_Frame_2000Sprites200Labels)->Unit(benchmark::kMillisecond);

// The same frame on a chosen number of draw threads (1: the caller alone),
// to see what the bands of rows on several threads bring.
void BM_Frame_2000Sprites200Labels_Threads(benchmark::State& state) {
    BusyScene scene(2000, 200, static_cast<int>(state.range(0)));
    RunFrames(state, scene, [&] { scene.Frame(); });
}
BENCHMARK(BM_Frame_2000Sprites200Labels_Threads)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond);

// Ten counters change every frame: ten texts are laid out and rasterised.
void BM_Frame_2000Sprites200Labels_TenChangingCounters(benchmark::State& state) {
    BusyScene scene;
    std::int64_t n = 0;
    std::string text;
    RunFrames(state, scene, [&] {
        ++n;
        for (int i = 0; i < 10; ++i) {
            text = "Gold <mspace=0.56em>" + std::to_string(n * 10 + i) + "</mspace>";
            scene.labels[static_cast<std::size_t>(i)]->SetText(text);
        }
        scene.Frame();
    });
}
BENCHMARK(BM_Frame_2000Sprites200Labels_TenChangingCounters)->Unit(benchmark::kMillisecond);

// The two halves apart, to see where a frame goes.
void BM_Frame_Parts(benchmark::State& state) {
    BusyScene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    RunFrames(state, scene, [&] { scene.Frame(); });
}
BENCHMARK(BM_Frame_Parts)
    ->ArgNames({"sprites", "labels"})
    ->Args({2000, 0})
    ->Args({0, 200})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace

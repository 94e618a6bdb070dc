// One whole frame of a late-game night at 540 x 960: the simulation (level
// 3's 11 x 16 mine, 20 workers, the night's 18 monsters, 6 turrets and the
// base firing) plus its pictures and the HUD, drawn with the game's own
// sprites. The goal is under 25% of a 60 Hz frame ("budget" is the share:
// 0.25 is 25%).
//
// Until the world presenters are placed in the game scene, a stand-in draws
// the models: one sprite object per rock (its tile and its rock), worker,
// monster, turret (mount and barrel), shot in flight and the base, moved to
// the models' positions every frame, under a HUD of a top bar with four
// counters (inline icons), the day countdown, the level and six buttons.
// Once the presenters are in the scenes this harness should build the real
// scenes instead; the stand-in only keeps the drawing's share measured.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/game/simulation/LateGame.h"
#include "platform/engine/render/SoftwareRenderer.h"
#include "platform/engine/render/SpriteFolder.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Transform.h"
#include "platform/engine/ui/UIRuntime.h"

namespace {

using namespace Platform::Engine;
using Halvex::Cragwight::Benchmarks::Frame;
using Halvex::Cragwight::Benchmarks::LateGame;
using Halvex::Cragwight::Benchmarks::Phase;
using Halvex::Cragwight::Testing::GameFixture;

std::filesystem::path SpriteRoot() {
    const char* source = std::getenv("CRAGWIGHT_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : CRAGWIGHT_SOURCE_DIR_DEFAULT) / "assets/sprites";
}

// World sprites are drawn at 36 pixels a unit (assets/sprites/CATALOGUE.md).
SpritePtr World(const std::string& name, Vector2 pivot = {0.5f, 0.5f}) {
    auto sprite = Sprite::FromFile(name, (SpriteRoot() / name).string());
    sprite->pixelsPerUnit = 36;
    sprite->pivot = pivot;
    return sprite;
}

// Sprite objects reused frame to frame, as pooled presenters are.
class SpritePool {
public:
    SpritePool(Engine& engine, SpritePtr sprite, int order) : engine(engine), sprite(std::move(sprite)), order(order) {}

    void Begin() { used = 0; }
    void Place(Vector2 at) {
        if (used == objects.size()) {
            GameObject& object = engine.CreateGameObject("Drawn");
            object.AddComponent<Transform>();
            auto& renderer = object.AddComponent<SpriteRenderer>();
            renderer.sprite = sprite;
            renderer.sortingOrder = order;
            objects.push_back(&object);
        }
        GameObject& object = *objects[used++];
        object.SetActive(true);
        object.GetComponent<Transform>()->SetLocalPosition({at.x, at.y, 0});
    }
    void End() {
        for (std::size_t i = used; i < objects.size(); ++i) objects[i]->SetActive(false);
    }

private:
    Engine& engine;
    SpritePtr sprite;
    int order;
    std::vector<GameObject*> objects;
    std::size_t used = 0;
};

struct DrawnLateGame {
    std::unique_ptr<GameFixture> game = LateGame(Phase::Night);
    Engine& engine = game->Engine();
    Render::SoftwareRenderer renderer;
    Render::RgbaImage image;
    SpritePool tiles{engine, World("tiles/rock.png"), 0};
    SpritePool rocks{engine, World("rocks/stone.png"), 1};
    SpritePool workers{engine, World("characters/miner.png", {0.5f, 0.1f}), 3};
    SpritePool tools{engine, World("characters/miner-tool.png", {0.8f, 0.2f}), 4};
    SpritePool monsters{engine, World("monsters/fast.png"), 5};
    SpritePool shots{engine, World("projectiles/bullet.png"), 6};
    SpritePool mounts{engine, World("turrets/mount.png"), 2};
    SpritePool barrels{engine, World("turrets/machine-gun.png", {0.5f, 0.3f}), 3};
    SpritePool base{engine, World("defence/base.png", {0.5f, 0}), 2};
    Label* countdown = nullptr;

    DrawnLateGame() {
        Screen::Of(engine).SetSize(540, 960);
        renderer.AttachTo(engine);
        UIRuntime::Install(engine);
        engine.Attach<SpriteAtlas>(Render::LoadSpriteFolder(SpriteRoot() / "icons"));
        GameObject& cameraObject = engine.CreateGameObject("Main Camera");
        cameraObject.AddComponent<Transform>().SetLocalPosition({0, 4, -10});
        auto& camera = cameraObject.AddComponent<Camera>();
        camera.orthographicSize = 13.5f;
        camera.backgroundColor = {0.08f, 0.07f, 0.12f, 1};
        BuildHud();
        Frame();  // decodes the sprites, lays out the HUD
    }

    void BuildHud() {
        GameObject& canvasObject = engine.CreateGameObject("HUD");
        canvasObject.AddComponent<RectTransform>();
        canvasObject.AddComponent<Canvas>();
        canvasObject.AddComponent<CanvasScaler>().referenceResolution = {1080, 1920};
        auto ui = [](const std::string& name) { return Sprite::FromFile(name, (SpriteRoot() / name).string()); };
        auto add = [&](Vector2 at, Vector2 size) -> RectTransform& {
            auto& rect = canvasObject.CreateChild("Element").AddComponent<RectTransform>();
            rect.SetAnchorMin({0, 0});
            rect.SetAnchorMax({0, 0});
            rect.SetAnchoredPosition(at);
            rect.SetSizeDelta(size);
            return rect;
        };
        add({540, 1860}, {1080, 120}).GetGameObject().AddComponent<Image>().sprite = ui("ui/top-bar.png");
        const char* counters[] = {"{coin} 12.5K", "{gold} 1,250", "{gem} 86", "{fuel} 14"};
        for (int i = 0; i < 4; ++i) {
            auto& label =
                add({140.0f + static_cast<float>(i) * 260, 1860}, {250, 80}).GetGameObject().AddComponent<Label>();
            label.fontSize = 44;
            label.SetText(counters[i]);
        }
        auto& level = add({540, 1740}, {400, 70}).GetGameObject().AddComponent<Label>();
        level.fontSize = 40;
        level.horizontalAlignment = HorizontalAlignment::Center;
        level.SetText("Level 3");
        countdown = &add({540, 1660}, {400, 80}).GetGameObject().AddComponent<Label>();
        countdown->fontSize = 56;
        countdown->horizontalAlignment = HorizontalAlignment::Center;
        for (int i = 0; i < 6; ++i) {
            RectTransform& button =
                add({100.0f + static_cast<float>(i % 3) * 440, 90.0f + static_cast<float>(i / 3) * 130}, {190, 96});
            button.GetGameObject().AddComponent<Image>().sprite = ui("ui/button.png");
            auto& text = button.GetGameObject().CreateChild("Text").AddComponent<RectTransform>();
            text.SetAnchorMin({0, 0});
            text.SetAnchorMax({1, 1});
            text.SetSizeDelta({0, 0});
            auto& label = text.GetGameObject().AddComponent<Label>();
            label.fontSize = 34;
            label.horizontalAlignment = HorizontalAlignment::Center;
            label.verticalAlignment = VerticalAlignment::Middle;
            label.SetText(i == 0 ? "Upgrade {coin} 250" : "Build");
        }
    }

    // What the presenters will do each frame: follow the models.
    void Present() {
        tiles.Begin();
        rocks.Begin();
        for (const auto& cell : game->Mine().ActiveRocks()->Keys()) {
            Vector2 at{static_cast<float>(cell.x), static_cast<float>(cell.y)};
            tiles.Place(at);
            rocks.Place(at);
        }
        tiles.End();
        rocks.End();
        workers.Begin();
        tools.Begin();
        for (const auto& worker : game->Spawner().AllActiveCharacters()) {
            workers.Place(worker->Position());
            tools.Place(worker->Position() + Vector2{-0.3f, 0.3f});
        }
        workers.End();
        tools.End();
        monsters.Begin();
        const auto& active = *game->Level().ActiveMonsters();
        for (int i = 0; i < active.Count(); ++i) monsters.Place(active[i]->Position());
        monsters.End();
        shots.Begin();
        for (std::size_t i = 0; i < game->Projectiles().InFlight(); ++i)
            shots.Place({static_cast<float>(i % 12) - 6, 6 + static_cast<float>(i / 12) * 1.5f});
        shots.End();
        mounts.Begin();
        barrels.Begin();
        for (int slot = 0; slot < 6; ++slot) {
            Vector2 at{slot % 2 == 0 ? -6.0f : 6.0f, 6.0f + static_cast<float>(slot / 2) * 4};
            mounts.Place(at);
            barrels.Place(at);
        }
        mounts.End();
        barrels.End();
        base.Begin();
        base.Place({0, 3.5f});
        base.End();
        countdown->SetText("00:" + std::to_string(10 + engine.Time().FrameCount() % 50));
    }

    void Frame() {
        game->Step(Halvex::Cragwight::Benchmarks::Frame);
        Present();
        renderer.Render(engine, image);
        benchmark::DoNotOptimize(image.Pixels().data());
    }
};

void BM_LateGameNightDrawnFrame(benchmark::State& state) {
    DrawnLateGame scene;
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) scene.Frame();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
    state.counters["budget"] = elapsed.count() * 60.0 / static_cast<double>(state.iterations());
    state.counters["sprites"] = static_cast<double>(scene.renderer.Stats().sprites);
    state.counters["labels"] = static_cast<double>(scene.renderer.Stats().labels);
    state.counters["monsters"] = scene.game->AliveMonsters();
}
BENCHMARK(BM_LateGameNightDrawnFrame)->Iterations(120)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

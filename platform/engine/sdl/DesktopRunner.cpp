/*
 * Drives the engine from the window in a loop: size the screen, queue input, step the engine by
 * the time measured for the previous frame, then wait for the next. The render hook draws into one
 * image that outlives the loop, so the last picture can still be saved.
 */
#include "platform/engine/sdl/DesktopRunner.h"

#include "platform/engine/Engine.h"
#include "platform/engine/render/Png.h"
#include "platform/engine/sdl/FramePacer.h"
#include "platform/engine/ui/UIRuntime.h"

namespace Platform::Engine::Sdl {

int Run(Engine& engine, SdlWindow& window, Render::SoftwareRenderer& renderer, const RunOptions& options) {
    Render::RgbaImage image;
    UIRuntime::Install(engine);
    renderer.AttachTo(engine);
    engine.SetRenderHook([&] {
        renderer.Render(engine, image);
        window.Present(image);
    });

    FramePacer pacer(engine.Time().TargetFrameRate());
    float delta = 1.0f / 60.0f;  // the first frame's time
    for (std::int64_t frame = 0; options.maxFrames <= 0 || frame < options.maxFrames; ++frame) {
        if (options.keepRunning && !options.keepRunning()) break;
        // Comes before PollEvents, which maps pointer positions with the screen size set here.
        window.UpdateScreen(engine);
        if (!window.PollEvents(engine)) break;
        engine.Step(delta);
        pacer.SetRate(engine.Time().TargetFrameRate());
        delta = static_cast<float>(pacer.Wait());
    }
    // The hook holds references to the local image, so it is cleared before Run returns.
    engine.SetRenderHook({});
    if (!options.screenshotPath.empty() && image.Width() > 0) Render::Png::WriteFile(options.screenshotPath, image);
    return 0;
}

}  // namespace Platform::Engine::Sdl

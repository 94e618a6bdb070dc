// The cragwight program: the game's start-up road over the shipped content,
// in a desktop window or headless. Headless it steps the frame loop with a
// fixed frame time, plays the asked seconds with nobody touching it and
// prints a summary of the run.

#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <SDL.h>
#include "game_presentation/startup/GameContent.h"
#include "game_presentation/startup/GameRunSummary.h"
#include "game_presentation/startup/GameStartUp.h"
#include "platform/engine/Engine.h"

#include "platform/engine/audio/sdl/SdlAudioBackend.h"
#include "platform/engine/os/Clipboard.h"
#include "platform/engine/os/UrlOpener.h"
#include "platform/engine/persistence/Application.h"
#include "platform/engine/render/Screenshot.h"
#include "platform/engine/render/SoftwareRenderer.h"
#include "platform/engine/scenes/ApplicationQuit.h"
#include "platform/engine/sdl/DesktopRunner.h"
#include "platform/engine/sdl/SdlWindow.h"
#include "platform/engine/ui/UIRuntime.h"
#include "platform/runtime/Guid.h"
#include "platform/runtime/Random.h"
#include "platform/sdk/CrashReporter.h"

namespace {

constexpr const char* Usage =
    "usage: cragwight [--window | --headless] [--accept-terms] [--debug-menu] [--seconds S] [--frame-time T]\n"
    "                 [--seed N] [--data-dir DIR] [--screenshot FILE]\n"
    "  --window        play in a desktop window (the default where there is a display)\n"
    "  --headless      run without a window (the default where there is none)\n"
    "  --accept-terms  headless: accept the terms of service on the player's behalf\n"
    "  --debug-menu    open the debug menu once the game has started (F1 in the window)\n"
    "  --seconds S     game seconds to play after start-up, 0 to 315360000 (default 0)\n"
    "  --frame-time T  seconds per frame, 0.0001 to 10 (default 1/60)\n"
    "  --seed N        random seed of the run, also of a new installation id\n"
    "                  (default: the engine's fixed seed and an id from the system's entropy)\n"
    "  --data-dir DIR  folder for the save file, preferences and SDK logs\n"
    "  --screenshot FILE  write the last frame as a PNG\n"
    "Headless, the run ends after start-up and S further seconds and prints a\n"
    "summary; in a window it ends when the window is closed.\n";

// Start-up gets this much game time before the program gives up: the
// timeout, a retry's wait and a second full run.
constexpr double StartUpLimitSeconds = 120.0;

// The bounds keep every frame count (game seconds over the frame time) far
// inside a 64-bit integer: at most 3.2e12 simulated frames, 1.2e6 for
// start-up.
constexpr float MinFrameTime = 1e-4f;
constexpr float MaxFrameTime = 10.0f;
constexpr double MaxSeconds = 10.0 * 365 * 24 * 60 * 60;  // ten years

struct Options {
    std::optional<bool> headless;  // unset: a window where there is a display
    double seconds = 0.0;
    float frameTime = 1.0f / 60.0f;
    std::optional<std::int64_t> seed;
    bool acceptTerms = false;
    bool debugMenu = false;
    std::optional<std::filesystem::path> dataDirectory;
    std::string screenshot;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // empty with options, or for --help
};

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    auto [stop, code] = std::from_chars(text.data(), end, value);
    return code == std::errc() && stop == end;
}

ParseResult ParseArguments(const std::vector<std::string_view>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= arguments.size()) return false;
            out = arguments[++i];
            return true;
        };
        std::string_view text;
        if (argument == "--help" || argument == "-h") return {};
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--window") {
            options.headless = false;
        } else if (argument == "--accept-terms") {
            options.acceptTerms = true;
        } else if (argument == "--debug-menu") {
            options.debugMenu = true;
        } else if (argument == "--screenshot") {
            if (!value(text) || text.empty()) return {std::nullopt, "--screenshot needs a file"};
            options.screenshot = std::string(text);
        } else if (argument == "--seconds") {
            // Written so that NaN fails the test as well.
            if (!value(text) || !ParseNumber(text, options.seconds) ||
                !(options.seconds >= 0 && options.seconds <= MaxSeconds)) {
                return {std::nullopt, "--seconds needs a number of seconds from 0 to 315360000 (ten years)"};
            }
        } else if (argument == "--frame-time") {
            if (!value(text) || !ParseNumber(text, options.frameTime) ||
                !(options.frameTime >= MinFrameTime && options.frameTime <= MaxFrameTime)) {
                return {std::nullopt, "--frame-time needs a number of seconds from 0.0001 to 10"};
            }
        } else if (argument == "--seed") {
            std::int64_t seed = 0;
            if (!value(text) || !ParseNumber(text, seed)) return {std::nullopt, "--seed needs a whole number"};
            options.seed = seed;
        } else if (argument == "--data-dir") {
            if (!value(text) || text.empty()) return {std::nullopt, "--data-dir needs a folder"};
            options.dataDirectory = std::filesystem::path(text);
        } else {
            return {std::nullopt, "unknown option '" + std::string(argument) + "'"};
        }
    }
    return {options, {}};
}

// Steps the frame loop with the fixed frame time until start-up is
// complete (accepting the terms when asked to), then plays the asked seconds
// of game time and prints the summary.
int StepHeadless(Platform::Engine::Engine& engine, Halvex::Cragwight::Bootstrapping::GameStartUp& startUp,
                 const Options& options) {
    const auto frameLimit = static_cast<std::int64_t>(std::ceil(StartUpLimitSeconds / options.frameTime));
    std::int64_t frames = 0;
    std::int64_t bootstrappedAt = -1;
    while (!startUp.IsComplete()) {
        if (startUp.IsWaitingForTerms()) {
            if (!options.acceptTerms) {
                std::fprintf(stderr,
                             "cragwight: the terms of service must be accepted before the first game: run with "
                             "--accept-terms to accept them, or accept them in the window\n");
                return 2;
            }
            startUp.AcceptTerms();
        }
        if (frames >= frameLimit) {
            std::fprintf(stderr, "cragwight: start-up not complete after %lld frames (%.0f s of game time)\n",
                         static_cast<long long>(frames), StartUpLimitSeconds);
            return 1;
        }
        engine.Step(options.frameTime);
        ++frames;
        if (bootstrappedAt < 0 && startUp.Runner()->IsBootstrapped()->Value()) bootstrappedAt = frames;
    }
    std::printf("Bootstrapped in %lld frames\n", static_cast<long long>(bootstrappedAt));

    Halvex::Cragwight::Bootstrapping::GameRunSummary summary(startUp.Runner()->Container());
    const auto simulatedFrames = static_cast<std::int64_t>(std::ceil(options.seconds / options.frameTime));
    for (std::int64_t i = 0; i < simulatedFrames; ++i) engine.Step(options.frameTime);
    std::printf("After %g s of play:\n%s", options.seconds, summary.Text().c_str());
    return 0;
}

int Run(const Options& options) {
    // Only the automatic choice probes for a display: a chosen mode starts no
    // video system for nothing (the probe connects to a display if there is
    // one).
    const bool headless =
        options.headless.has_value() ? *options.headless : !Platform::Engine::Sdl::SdlWindow::DisplayAvailable();
    Platform::Engine::Engine engine;
    if (options.dataDirectory) {
        std::error_code error;
        std::filesystem::create_directories(*options.dataDirectory, error);
        if (error) {
            std::fprintf(stderr, "cragwight: cannot create the data folder %s: %s\n",
                         options.dataDirectory->string().c_str(), error.message().c_str());
            return 2;
        }
        Platform::Engine::Application::Of(engine).SetPersistentDataPath(*options.dataDirectory);
    }
    // Every random draw of the run comes from the one engine source, so a
    // seed makes a run repeatable; a new installation's id then comes from
    // the seed too, from a source of its own that moves none of the draws.
    if (options.seed) {
        engine.FindOrAttach<Platform::Runtime::Random>().SetSeed(static_cast<std::uint64_t>(*options.seed));
        engine.Attach<Platform::Runtime::GuidSource>(
            std::make_shared<Platform::Runtime::GuidSource>(static_cast<std::uint64_t>(*options.seed)));
    }
    Platform::Sdk::CrashReporter::Of(engine).SetOutputPath(
        std::filesystem::path(Platform::Engine::Application::Of(engine).PersistentDataPath()) / "crash-reports.jsonl");

    // Both modes draw through the same renderer, so a headless screenshot is
    // the picture the window shows.
    Platform::Engine::Render::SoftwareRenderer renderer;
    renderer.AttachTo(engine);
    Platform::Engine::UIRuntime::Install(engine);

    // The game's content, checked before anything runs.
    std::shared_ptr<Halvex::Cragwight::Bootstrapping::GameContent> content;
    const std::filesystem::path contentFolder = Halvex::Cragwight::Bootstrapping::GameContent::DefaultFolder();
    try {
        content = Halvex::Cragwight::Bootstrapping::GameContent::Load(contentFolder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cragwight: the game's content in %s cannot be used:\n%s\n",
                     contentFolder.string().c_str(), error.what());
        return 1;
    }

    // The start-up road of the game: the first scene loads "s_Bootstrap",
    // whose initializer starts the runner and, once bootstrapped, hides and
    // unloads the loading scene. Every scene loaded or unloaded is printed.
    Halvex::Cragwight::Bootstrapping::GameStartUp road(engine, content,
                                                       [](const std::string& line) { std::puts(line.c_str()); });
    road.Start();
    if (options.debugMenu) road.OpenDebugMenuOnceStarted();

    int result = 0;
    if (headless) {
        result = StepHeadless(engine, road, options);
        if (result == 0 && !options.screenshot.empty()) {
            try {
                Platform::Engine::Render::WriteScreenshot(engine, renderer, options.screenshot);
            } catch (const std::exception& error) {
                std::fprintf(stderr, "cragwight: cannot write the screenshot %s: %s\n", options.screenshot.c_str(),
                             error.what());
                result = 1;
            }
        }
    } else {
        Platform::Engine::InstallSdlAudio(engine);
        // Only the desktop reaches outside the program: links open in the
        // user's browser or mail program, copies go to the system clipboard.
        auto& urls = Platform::Engine::UrlOpener::Of(engine);
        urls.SetLauncher(urls.XdgOpenLauncher());
        Platform::Engine::Clipboard::Of(engine).SetSystemSink(
            [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
        std::optional<Platform::Engine::Sdl::SdlWindow> window;
        try {
            window.emplace();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "cragwight: cannot open a window (%s); use --headless\n", error.what());
            result = 2;
        }
        if (window) {
            try {
                result = Platform::Engine::Sdl::Run(
                    engine, *window, renderer,
                    Platform::Engine::Sdl::RunOptions{
                        .maxFrames = 0, .keepRunning = {}, .screenshotPath = options.screenshot});
            } catch (const std::exception& error) {
                std::fprintf(stderr, "cragwight: the window run failed: %s\n", error.what());
                result = 1;
            }
        }
    }
    road.Stop();
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    // A display or other peer that closes its end of a connection must show up
    // as a failed write the libraries can report, not kill the game silently.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    ParseResult parsed = ParseArguments(arguments);
    if (!parsed.options) {
        if (parsed.error.empty()) {
            std::fputs(Usage, stdout);
            return 0;
        }
        std::fprintf(stderr, "cragwight: %s\n%s", parsed.error.c_str(), Usage);
        return 2;
    }
    return Run(*parsed.options);
}

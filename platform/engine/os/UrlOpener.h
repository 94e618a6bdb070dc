#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

// OS services:
// - OS services (`platform_engine_os`, `Platform::Engine`, engine attachments
//   reached with `Of(engine)`). `UrlOpener` records every `Open(url)` in
//   `Requests()`; only http, https and mailto links (scheme case-insensitive)
//   reach its launcher, anything else is a warning. Headless there is no
//   launcher; the desktop program installs `XdgOpenLauncher()`, which hands the
//   link to `xdg-open` as one argv entry through `posix_spawnp` (no shell) and
//   reaps finished children later without blocking. `Clipboard` keeps the last
//   text (`Text()`, `WriteCount()`) and forwards it to an optional system sink.
//   `KeyedSpriteLoader` is the keyed asset loader: keys are `Box<std::string>`
//   or any object by identity; a `KeyedSpriteLoad` (an `IAsyncOperation`, so
//   routines yield it) is done `LoadFrames()` frames later (1 by default), holds
//   the asset until `Release` (or its destruction), and for an unknown key ends
//   with no sprite and a `KeyNotFoundException` as its error.

namespace Platform::Engine {

class Engine;

// Opens links for the game (web pages, mail drafts). One per engine, attached
// on first use (Of / Current). Every request is recorded, so headless runs
// and tests can see what was asked; only http, https and mailto links go on
// to the launcher, anything else is refused with a warning. Headless there is
// no launcher: the desktop program installs one (XdgOpenLauncher).
class UrlOpener final {
public:
    using Launcher = std::function<void(const std::string& url)>;

    explicit UrlOpener(Engine& engine) : engine(engine) {}
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    static UrlOpener& Of(Engine& engine);
    // Of the current engine; InvalidOperationException when there is none.
    static UrlOpener& Current();

    void Open(const std::string& url);

    // Every URL asked for, accepted or refused, in order.
    const std::vector<std::string>& Requests() const { return requests; }
    // Null: requests are only recorded.
    void SetLauncher(Launcher value) { launcher = std::move(value); }

    // Whether the link's scheme (case-insensitive) is http, https or mailto.
    static bool IsAllowedScheme(std::string_view url);

    // Hands the link to xdg-open as its one argument (no shell is involved,
    // so nothing in the link is interpreted) and does not wait for it.
    // Finished launches are reaped on the next launch and at destruction.
    Launcher XdgOpenLauncher();

private:
    void ReapFinishedLaunches();

    Engine& engine;
    std::vector<std::string> requests;
    Launcher launcher;
    std::vector<pid_t> launches;
};

}  // namespace Platform::Engine

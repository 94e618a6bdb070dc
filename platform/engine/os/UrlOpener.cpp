/*
 * Records each requested link, checks its scheme against a short allowed list and passes accepted
 * ones to a replaceable launcher. The launcher made here starts a child process without waiting
 * and keeps its pid, so that later launches and the destructor can collect the exit status. It
 * captures this object, so it must not be called once the opener is gone.
 */
#include "platform/engine/os/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <exception>
#include <memory>

#include "platform/engine/Engine.h"

extern char** environ;

namespace Platform::Engine {

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Only the text is lowered, so the prefix must be given in lower case; the cast keeps
        // tolower defined for bytes above 127.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

UrlOpener::~UrlOpener() {
    ReapFinishedLaunches();
}

UrlOpener& UrlOpener::Of(Engine& engine) {
    if (UrlOpener* found = engine.Find<UrlOpener>()) return *found;
    auto created = std::make_shared<UrlOpener>(engine);
    UrlOpener& result = *created;
    engine.Attach<UrlOpener>(std::move(created));
    return result;
}

UrlOpener& UrlOpener::Current() {
    return Of(Engine::RequireCurrent());
}

bool UrlOpener::IsAllowedScheme(std::string_view url) {
    return StartsWithIgnoringCase(url, "http://") || StartsWithIgnoringCase(url, "https://") ||
           StartsWithIgnoringCase(url, "mailto:");
}

void UrlOpener::Open(const std::string& url) {
    requests.push_back(url);
    if (!IsAllowedScheme(url)) {
        engine.Log().Warning("Refusing to open a link that is not http, https or mailto: " + url);
        return;
    }
    if (!launcher) return;
    try {
        launcher(url);
    } catch (...) {
        // Failing to open a browser must not cost the click handler its frame.
        engine.Log().Exception(std::current_exception());
    }
}

UrlOpener::Launcher UrlOpener::XdgOpenLauncher() {
    return [this](const std::string& url) {
        ReapFinishedLaunches();
        std::string program = "xdg-open";
        std::string argument = url;
        char* argv[] = {program.data(), argument.data(), nullptr};
        pid_t child = 0;
        const int failed = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ);
        // posix_spawnp returns the error number itself, so errno is not consulted.
        if (failed != 0) {
            engine.Log().Warning("Could not start xdg-open: " + std::string(std::strerror(failed)));
            return;
        }
        launches.push_back(child);
    };
}

void UrlOpener::ReapFinishedLaunches() {
    std::erase_if(launches, [](pid_t child) {
        int status = 0;
        const pid_t reaped = waitpid(child, &status, WNOHANG);
        // A child still running gives 0 and stays listed for the next pass; ECHILD means there is
        // nothing left to wait for, so that pid is dropped too.
        return reaped == child || (reaped < 0 && errno == ECHILD);
    });
}

}  // namespace Platform::Engine

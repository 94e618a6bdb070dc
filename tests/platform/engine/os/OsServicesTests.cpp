/*
 * Checks the engine's link opener and clipboard through callbacks that stand in for the desktop,
 * so no browser is started and no system clipboard is touched. Each test takes the service from
 * its own engine, installs a callback that records or throws, and then compares what was kept with
 * what was passed on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/os/Clipboard.h"
#include "platform/engine/os/UrlOpener.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace {

using Platform::Engine::UrlOpener;

TEST(UrlOpener, RecordsEveryRequestAndLaunchesOnlyWebAndMailLinks) {
    Platform::Engine::Testing::EngineFixture f;
    UrlOpener& opener = UrlOpener::Of(f.engine);
    std::vector<std::string> launched;
    opener.SetLauncher([&](const std::string& url) { launched.push_back(url); });
    // The scheme is matched without regard to case, and an accepted address reaches the launcher
    // unchanged, with its space.
    const std::vector<std::string> asked = {"https://example.org",
                                            "HTTP://example.org/a b",
                                            "mailto:a@b?subject=x",
                                            "file:///etc/passwd",
                                            "javascript:alert(1)",
                                            "-h",
                                            ""};
    for (const auto& url : asked) opener.Open(url);
    // Requests holds refused addresses as well, in the order asked.
    EXPECT_EQ(opener.Requests(), asked);
    EXPECT_EQ(launched,
              (std::vector<std::string>{"https://example.org", "HTTP://example.org/a b", "mailto:a@b?subject=x"}));
    // 7 requests less the 3 launched.
    EXPECT_EQ(f.log->Entries().size(), 4u) << "each refusal is a warning";
}

TEST(UrlOpener, ALauncherThatFailsIsLogged) {
    Platform::Engine::Testing::EngineFixture f;
    UrlOpener& opener = UrlOpener::Of(f.engine);
    opener.SetLauncher([](const std::string&) { throw std::runtime_error("no browser"); });
    // The launcher's exception must not leave Open, or the test would fail here; one log entry is
    // its only trace.
    opener.Open("https://example.org");
    ASSERT_EQ(f.log->Entries().size(), 1u);
}

TEST(Clipboard, KeepsTheLastTextAndForwardsIt) {
    Platform::Engine::Testing::EngineFixture f;
    auto& clipboard = Platform::Engine::Clipboard::Of(f.engine);
    std::string system;
    clipboard.SetSystemSink([&](const std::string& text) { system = text; });
    clipboard.SetText("one");
    clipboard.SetText("two");
    EXPECT_EQ(clipboard.Text(), "two");
    EXPECT_EQ(system, "two");
    // Counts writes, not distinct or surviving texts.
    EXPECT_EQ(clipboard.WriteCount(), 2);
}

}  // namespace

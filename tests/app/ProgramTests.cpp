#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/save_records/GameSaveData.h"
#include "platform/engine/render/Png.h"
#include "platform/serialization/PackedSerialization.h"

extern char** environ;

namespace {

// A fresh folder per test: the program's data folder and its captured output.
class Folder {
public:
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cragwight-program-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Outcome {
    int exitCode = -1;  // -1: killed
    std::string out;
    std::string err;
    int displayConnections = 0;
};

// Runs the program with the options, the data folder in a fresh folder, and
// the environment changed as given (an empty value removes the variable).
// A run still going after five minutes has hung (ten minutes of play take
// under a minute even in a sanitizer build): it is killed and reported as
// such, so a fault cannot stall the whole suite. `display` is a listening
// socket whose connections are counted and closed at once.
Outcome RunProgram(std::vector<std::string> arguments, const std::map<std::string, std::string>& environment = {},
                   int display = -1, const std::filesystem::path& dataFolder = {}) {
    Folder folder;
    arguments.insert(arguments.begin(), CRAGWIGHT_PROGRAM);
    arguments.push_back("--data-dir");
    arguments.push_back((dataFolder.empty() ? folder.Path() / "data" : dataFolder).string());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        if (!environment.contains(entry.substr(0, entry.find('=')))) variables.push_back(entry);
    }
    for (const auto& [name, value] : environment) {
        if (!value.empty()) variables.push_back(name + "=" + value);
    }
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    const std::string outPath = (folder.Path() / "out").string();
    const std::string errPath = (folder.Path() / "err").string();
    const pid_t child = ::fork();
    if (child < 0) std::abort();
    if (child == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(127);
        if (display >= 0) ::close(display);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }

    Outcome outcome;
    const int exited = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
    if (exited < 0) std::abort();
    for (;;) {
        pollfd waits[2] = {{exited, POLLIN, 0}, {display, POLLIN, 0}};
        const int ready = ::poll(waits, display >= 0 ? 2 : 1, 300'000);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            ::kill(child, SIGKILL);
            break;
        }
        if (display >= 0 && (waits[1].revents & POLLIN) != 0) {
            const int connection = ::accept(display, nullptr, nullptr);
            if (connection >= 0) {
                ++outcome.displayConnections;
                ::close(connection);
            }
        }
        if ((waits[0].revents & POLLIN) != 0) break;
    }
    ::close(exited);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    outcome.out = ReadFile(outPath);
    outcome.err = ReadFile(errPath);
    return outcome;
}

// For a run that starts SDL's video system. It starts SDL's D-Bus helper,
// whose library keeps memory for the life of the process: not a leak of ours
// for a sanitizer build to report. Sound goes nowhere.
std::map<std::string, std::string> StartingVideo(std::map<std::string, std::string> environment) {
    environment["ASAN_OPTIONS"] = "detect_leaks=0";
    environment["SDL_AUDIODRIVER"] = "dummy";
    return environment;
}

struct RefusedCase {
    std::vector<std::string> arguments;
    const char* message;
};

// Out of range, not finite or not a number at all: refused before anything
// runs, never converted into a frame count.
TEST(ProgramTest, FrameTimesAndDurationsOutOfRangeAreRefusedWithExitCodeTwo) {
    const std::string seconds = "--seconds needs a number of seconds from 0 to 315360000 (ten years)";
    const std::string frameTime = "--frame-time needs a number of seconds from 0.0001 to 10";
    const std::vector<RefusedCase> cases = {
        {{"--seconds", "1e300"}, seconds.c_str()},      {{"--seconds", "315360000.5"}, seconds.c_str()},
        {{"--seconds", "-1"}, seconds.c_str()},         {{"--seconds", "nan"}, seconds.c_str()},
        {{"--seconds", "inf"}, seconds.c_str()},        {{"--seconds", "1e999"}, seconds.c_str()},
        {{"--frame-time", "1e-30"}, frameTime.c_str()}, {{"--frame-time", "0.00009"}, frameTime.c_str()},
        {{"--frame-time", "0"}, frameTime.c_str()},     {{"--frame-time", "10.5"}, frameTime.c_str()},
        {{"--frame-time", "-inf"}, frameTime.c_str()},  {{"--frame-time", "nan"}, frameTime.c_str()},
        {{"--frame-time", "1e-50"}, frameTime.c_str()}, {{"--seconds"}, seconds.c_str()},
    };
    for (const RefusedCase& refused : cases) {
        std::vector<std::string> arguments = {"--headless"};
        arguments.insert(arguments.end(), refused.arguments.begin(), refused.arguments.end());
        SCOPED_TRACE(arguments.back());
        const Outcome outcome = RunProgram(arguments);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_NE(outcome.err.find(std::string("cragwight: ") + refused.message + "\n"), std::string::npos)
            << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
}

TEST(ProgramTest, TheBoundsThemselvesAreAccepted) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--frame-time", "0.0001", "--seconds", "0.01"},
          std::vector<std::string>{"--frame-time", "10", "--seconds", "30"}}) {
        SCOPED_TRACE(arguments[1]);
        std::vector<std::string> headless = {"--headless", "--accept-terms"};
        headless.insert(headless.end(), arguments.begin(), arguments.end());
        const Outcome outcome = RunProgram(headless);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_NE(outcome.out.find("Bootstrapped in "), std::string::npos);
    }
}

// An X display that nobody serves: a socket where X clients look for
// display `Number()`, in the abstract namespace so nothing is left on disk.
// Every connection is counted by RunProgram and closed at once, which makes
// the client give up on the display.
class FakeDisplay {
public:
    FakeDisplay() {
        socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        for (int candidate = 4000 + ::getpid() % 1000; socket >= 0 && candidate < 6000; ++candidate) {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const std::string name = "/tmp/.X11-unix/X" + std::to_string(candidate);
            std::memcpy(address.sun_path + 1, name.data(), name.size());
            const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
            if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0 && ::listen(socket, 8) == 0) {
                number = candidate;
                return;
            }
        }
    }
    ~FakeDisplay() {
        if (socket >= 0) ::close(socket);
    }
    FakeDisplay(const FakeDisplay&) = delete;
    FakeDisplay& operator=(const FakeDisplay&) = delete;

    bool Ready() const { return number >= 0; }
    int Socket() const { return socket; }
    // What DISPLAY names it by, with only the X11 video driver of SDL chosen.
    std::map<std::string, std::string> Environment() const {
        return {{"DISPLAY", ":" + std::to_string(number)},
                {"SDL_VIDEODRIVER", "x11"},
                {"WAYLAND_DISPLAY", ""},
                {"XAUTHORITY", "/nonexistent"}};
    }

private:
    int socket = -1;
    int number = -1;
};

// The automatic choice looks for a display (and, finding none that answers,
// runs headless); a chosen headless run never goes near one.
TEST(ProgramTest, OnlyTheAutomaticChoiceLooksForADisplay) {
    FakeDisplay display;
    ASSERT_TRUE(display.Ready());

    const Outcome automatic = RunProgram({"--accept-terms"}, StartingVideo(display.Environment()), display.Socket());
    EXPECT_EQ(automatic.exitCode, 0) << automatic.err;
    if (automatic.displayConnections == 0) GTEST_SKIP() << "the SDL here has no X11 video driver to look with";

    const Outcome headless = RunProgram({"--headless", "--accept-terms"}, display.Environment(), display.Socket());
    EXPECT_EQ(headless.exitCode, 0) << headless.err;
    EXPECT_NE(headless.out.find("Bootstrapped in "), std::string::npos);
    EXPECT_EQ(headless.displayConnections, 0);
}

// Without a display SDL falls back to drivers that show nothing; a window on
// them would run unseen for ever.
TEST(ProgramTest, AWindowWhereNoneCanBeShownIsRefusedWithExitCodeTwo) {
    const std::map<std::string, std::map<std::string, std::string>> environments = {
        {"no display", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}}},
        {"off-screen driver", {{"SDL_VIDEODRIVER", "offscreen"}}},
        {"dummy driver", {{"SDL_VIDEODRIVER", "dummy"}}},
    };
    for (const auto& [name, environment] : environments) {
        SCOPED_TRACE(name);
        const Outcome outcome = RunProgram({"--window"}, StartingVideo(environment));
        EXPECT_EQ(outcome.exitCode, 2);
        const auto message = outcome.err.find("cragwight: cannot open a window (");
        ASSERT_NE(message, std::string::npos) << outcome.err;
        EXPECT_NE(outcome.err.find("); use --headless\n", message), std::string::npos) << outcome.err;
    }
}

}  // namespace

namespace {

// The summary block the headless run prints at its end.
std::string Summary(const std::string& out) {
    const auto at = out.find("After ");
    return at == std::string::npos ? std::string() : out.substr(at);
}

// The save of a data folder with its time stamps cleared: the wall clock's,
// and the play time the save counts between them.
Halvex::Cragwight::Saving::GameSaveData SaveWithoutTimeStamps(const std::filesystem::path& folder) {
    const std::string bytes = ReadFile(folder / "data.save");
    auto save = Platform::Serialization::FromPackedBytes<Halvex::Cragwight::Saving::GameSaveData>(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (!save.MetaSaveData) return save;
    save.MetaSaveData->FirstSessionTimestamp = {};
    save.MetaSaveData->LastSessionTimestamp = {};
    save.MetaSaveData->LastSaveTimestamp = {};
    save.MetaSaveData->TotalPlaytimeSeconds = 0;
    return save;
}

TEST(GameRunTest, AHeadlessFirstLaunchWaitsForTheTermsAndWithoutAcceptingThemEndsWithExitCodeTwo) {
    const Outcome outcome = RunProgram({"--headless", "--seconds", "5"});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.err.find("cragwight: the terms of service must be accepted"), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.out.find("Loaded scene s_AcceptTerms\n"), std::string::npos) << outcome.out;
    EXPECT_EQ(outcome.out.find("Bootstrapped"), std::string::npos);
}

// Ten minutes of play twice with one seed give the same run, and a third
// launch over the first folder continues it.
TEST(GameRunTest, ASeededRunRepeatsOnAFreshFolderAndContinuesOnItsOwn) {
    Folder first;
    Folder second;
    const std::vector<std::string> options = {"--headless", "--accept-terms", "--seconds", "600", "--seed", "1"};
    // The two runs are independent: side by side they take half the time.
    auto running = std::async(std::launch::async, [&] { return RunProgram(options, {}, -1, second.Path()); });
    const Outcome one = RunProgram(options, {}, -1, first.Path());
    const Outcome two = running.get();
    ASSERT_EQ(one.exitCode, 0) << one.err;
    ASSERT_EQ(two.exitCode, 0) << two.err;

    const std::string summary = Summary(one.out);
    EXPECT_NE(summary.find("After 600 s of play:\nLevel 1, day "), std::string::npos) << one.out;
    for (const char* part : {"Currencies: soft-currency ", ", currency-1 ", "Workers 2, monsters killed ",
                             ", base health ", "Session 1\n"}) {
        EXPECT_NE(summary.find(part), std::string::npos) << part << "\n" << summary;
    }
    EXPECT_EQ(Summary(two.out), summary);
    const auto firstSave = SaveWithoutTimeStamps(first.Path());
    ASSERT_TRUE(firstSave.MetaSaveData);
    EXPECT_TRUE(firstSave == SaveWithoutTimeStamps(second.Path()));
    EXPECT_EQ(firstSave.MetaSaveData->SessionCount, 1);

    // The next launch starts where the first ended: the same level and
    // coins, one more session (and the level's own currencies start again).
    const Outcome three = RunProgram({"--headless", "--seconds", "0", "--seed", "1"}, {}, -1, first.Path());
    ASSERT_EQ(three.exitCode, 0) << three.err;
    EXPECT_EQ(three.out.find("Loaded scene s_AcceptTerms"), std::string::npos) << "the terms were accepted before";
    const std::string continued = Summary(three.out);
    const auto coins = [](const std::string& text) {
        const auto at = text.find("soft-currency ");
        return text.substr(at, text.find(',', at) - at);
    };
    EXPECT_EQ(coins(continued), coins(summary));
    EXPECT_EQ(continued.substr(0, continued.find(", day")).substr(continued.find("Level")),
              summary.substr(0, summary.find(", day")).substr(summary.find("Level")));
    EXPECT_NE(continued.find("Session 2\n"), std::string::npos) << continued;
    EXPECT_EQ(SaveWithoutTimeStamps(first.Path()).MetaSaveData->SessionCount, 2);
}

// A damaged save is put aside and the game starts all the same.
TEST(GameRunTest, ADamagedSaveStillStarts) {
    Folder data;
    std::filesystem::create_directories(data.Path());
    {
        std::ofstream damaged(data.Path() / "data.save", std::ios::binary);
        damaged << "\x07\xFF\xFF not a save";
    }
    const Outcome outcome = RunProgram({"--headless", "--accept-terms", "--seconds", "1"}, {}, -1, data.Path());
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_NE(outcome.out.find("Bootstrapped in "), std::string::npos);
    EXPECT_NE(outcome.out.find("Session 1\n"), std::string::npos) << outcome.out;
    bool putAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
        putAside = putAside || entry.path().filename().string().starts_with("data.save.damaged-");
    }
    EXPECT_TRUE(putAside);
    EXPECT_TRUE(SaveWithoutTimeStamps(data.Path()).MetaSaveData);
}

// Two minutes of play pictured: the sky above the surface, the world below
// it and the top bar over both, at the window's size.
TEST(GameRunTest, AHeadlessScreenshotShowsTheGame) {
    Folder data;
    const auto picture = data.Path() / "game.png";
    const Outcome outcome = RunProgram(
        {"--headless", "--accept-terms", "--seconds", "120", "--seed", "1", "--screenshot", picture.string()}, {}, -1,
        data.Path());
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const auto image = Platform::Engine::Render::Png::ReadFile(picture.string());
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);
    const auto rgb = [&](int x, int y) {
        const std::size_t at = (static_cast<std::size_t>(y) * 540 + static_cast<std::size_t>(x)) * 4;
        return (image.rgba[at] << 16) | (image.rgba[at + 1] << 8) | image.rgba[at + 2];
    };
    EXPECT_EQ(rgb(70, 260), 0x7FB7D9) << "the sky above the surface";
    EXPECT_NE(rgb(20, 600), 0x7FB7D9) << "the ground below it";
    EXPECT_NE(rgb(10, 10), 0x7FB7D9) << "the top bar";
}

// The flag opens the debug menu once the game has started.
TEST(GameRunTest, TheDebugMenuFlagOpensTheMenuOnceTheGameHasStarted) {
    const Outcome outcome = RunProgram({"--headless", "--accept-terms", "--debug-menu", "--seconds", "1"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const auto started = outcome.out.find("Bootstrapped in ");
    const auto opened = outcome.out.find("Loaded scene s_DebugMenu\n");
    ASSERT_NE(opened, std::string::npos) << outcome.out;
    EXPECT_LT(started, opened);
}

}  // namespace

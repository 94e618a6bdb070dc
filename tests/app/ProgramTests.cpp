#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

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
};

// Runs the program with the options, the data folder in a fresh folder, and
// the environment changed as given (an empty value removes the variable).
// A run still going after a minute has hung: it is killed and reported as
// such, so a fault cannot stall the whole suite.
Outcome RunProgram(std::vector<std::string> arguments, const std::map<std::string, std::string>& environment = {}) {
    Folder folder;
    arguments.insert(arguments.begin(), CRAGWIGHT_PROGRAM);
    arguments.push_back("--data-dir");
    arguments.push_back((folder.Path() / "data").string());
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
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }

    Outcome outcome;
    const int exited = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
    if (exited < 0) std::abort();
    pollfd wait = {exited, POLLIN, 0};
    int ready;
    do {
        ready = ::poll(&wait, 1, 60'000);
    } while (ready < 0 && errno == EINTR);
    if (ready == 0) ::kill(child, SIGKILL);
    ::close(exited);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    outcome.out = ReadFile(outPath);
    outcome.err = ReadFile(errPath);
    return outcome;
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
        std::vector<std::string> headless = {"--headless"};
        headless.insert(headless.end(), arguments.begin(), arguments.end());
        const Outcome outcome = RunProgram(headless);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_NE(outcome.out.find("Bootstrapped in "), std::string::npos);
    }
}

}  // namespace

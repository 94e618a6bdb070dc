/*
 * Checks that the crash reporter of an engine keeps log lines and exception reports in memory and,
 * once it has an output path, also appends them to a file as one JSON object per line. Each test
 * gets its own engine and a folder name of its own, so reporters and files are not shared between
 * tests. The reporter is fetched through the engine, and the path has to be set before the entries
 * that should reach the file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"
#include "platform/sdk/CrashReporter.h"

namespace Platform::Sdk {
namespace {

using ::testing::ElementsAre;

class CrashReporterTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The overload with an error code does not throw, so a failed removal cannot break the
        // teardown. A folder that was never created is no error.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    Engine::Engine engine{Engine::EngineSettings{.LogToStandardError = false}};
    // The test's name is part of the path, so tests running at the same time in different
    // processes do not delete each other's files.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("cragwight-crash-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(CrashReporterTest, IsOnePerEngineAndKeepsLinesAndReportsInMemory) {
    CrashReporter& reporter = CrashReporter::Of(engine);
    EXPECT_EQ(&reporter, &CrashReporter::Of(engine));

    // One step takes the engine to frame 1, the number the report must carry below.
    engine.Step(0.1f);
    reporter.Log("Retry bootstrap 1");
    // The inner error is nested so that the description can be checked for both messages, while
    // the type is that of the outer error.
    reporter.RecordException(std::make_exception_ptr(
        Runtime::InvalidOperationException("step failed", std::make_exception_ptr(Runtime::IOException("disk")))));

    EXPECT_THAT(reporter.LogLines(), ElementsAre("Retry bootstrap 1"));
    ASSERT_EQ(reporter.Reports().size(), 1u);
    const CrashReport& report = reporter.Reports()[0];
    EXPECT_EQ(report.Type, "Platform::Runtime::InvalidOperationException");
    EXPECT_THAT(report.Description, ::testing::HasSubstr("step failed"));
    EXPECT_THAT(report.Description, ::testing::HasSubstr("disk"));
    EXPECT_EQ(report.Frame, 1);
}

TEST_F(CrashReporterTest, AppendsJsonLinesOnceAPathIsSet) {
    std::filesystem::create_directories(folder);
    CrashReporter& reporter = CrashReporter::Of(engine);
    // This line stays in memory: the file is expected to hold two entries, both logged after the
    // path was set.
    reporter.Log("before the path");
    reporter.SetOutputPath(folder / "crash.jsonl");
    reporter.Log("Retry bootstrap \"2\"");
    reporter.RecordException(std::make_exception_ptr(Runtime::TimeoutException("Bootstrapping timed out")));

    // The file is read while the reporter still exists, so its entries must have reached the file
    // by now and not wait for a destructor.
    std::ifstream file(folder / "crash.jsonl");
    std::vector<nlohmann::json> lines;
    // parse throws on a broken line, so the loop also proves that each line is complete JSON. The
    // quotes in the message test the escaping.
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["kind"], "log");
    EXPECT_EQ(lines[0]["message"], "Retry bootstrap \"2\"");
    EXPECT_EQ(lines[1]["kind"], "exception");
    EXPECT_EQ(lines[1]["type"], "Platform::Runtime::TimeoutException");
    EXPECT_THAT(lines[1]["message"].get<std::string>(), ::testing::HasSubstr("Bootstrapping timed out"));
}

TEST_F(CrashReporterTest, AFileThatCannotBeWrittenIsReportedOnceAndMemoryGoesOn) {
    auto log = std::make_shared<Engine::CaptureLogSink>();
    engine.Log().AddSink(log);
    CrashReporter& reporter = CrashReporter::Of(engine);
    // The parent folders are not created, so the file cannot be opened.
    reporter.SetOutputPath(folder / "missing" / "folder" / "crash.jsonl");
    reporter.Log("one");
    reporter.Log("two");
    EXPECT_THAT(reporter.LogLines(), ElementsAre("one", "two"));
    // Two lines were logged but one warning is expected, so a failing file does not flood the log.
    EXPECT_EQ(log->Count(Engine::LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace Platform::Sdk

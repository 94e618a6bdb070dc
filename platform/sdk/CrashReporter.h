#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Crash reporter stand-in:
// `Platform::Sdk::CrashReporter::Of(engine)` is the engine's one crash reporter
// (attached on first use): `Log(line)` and `RecordException(error)` are kept in
// memory and, once `SetOutputPath` is given, appended as JSON lines
// (`{"kind":"log","frame":..,"message":..}`,
// `{"kind":"exception","frame":..,"type":..,"message":..}`).

namespace Platform::Engine {
class Engine;
}

namespace Platform::Sdk {

// A non-fatal error report.
struct CrashReport {
    std::exception_ptr Error;
    // The error's full type name ("Platform::Runtime::InvalidOperationException").
    std::string Type;
    // Its message and those of its inner errors, one per line.
    std::string Description;
    std::int64_t Frame = 0;
};

// The local stand-in for the crash-reporting back end: breadcrumb log lines
// and non-fatal exception reports, kept in memory and, once a path is set,
// appended to that file as JSON lines:
//   {"kind":"log","frame":12,"message":"Retry bootstrap 1"}
//   {"kind":"exception","frame":12,"type":"...","message":"..."}
// A file that cannot be written is reported once as a warning on the
// engine's log; the in-memory record goes on.
//
// There is one per engine, reached through CrashReporter::Of(engine) (it is
// attached to the engine on first use), so it needs no global of its own.
class CrashReporter {
public:
    CrashReporter() = default;

    static CrashReporter& Of(Engine::Engine& engine);

    void Log(std::string line);
    void RecordException(std::exception_ptr error);

    // The player the reports belong to; kept in memory only.
    void SetUserId(std::string value) { userId = std::move(value); }
    const std::string& UserId() const { return userId; }
    // Whether crash reports are collected; off until the game switches it on.
    void SetCrashlyticsCollectionEnabled(bool value) { collectionEnabled = value; }
    bool IsCrashlyticsCollectionEnabled() const { return collectionEnabled; }

    const std::vector<std::string>& LogLines() const { return logLines; }
    const std::vector<CrashReport>& Reports() const { return reports; }

    void SetOutputPath(std::filesystem::path path);
    const std::optional<std::filesystem::path>& OutputPath() const { return outputPath; }

private:
    void Append(const std::string& jsonLine);

    std::vector<std::string> logLines;
    std::vector<CrashReport> reports;
    std::optional<std::filesystem::path> outputPath;
    std::string userId;
    bool collectionEnabled = false;
    bool writeFailed = false;
};

}  // namespace Platform::Sdk

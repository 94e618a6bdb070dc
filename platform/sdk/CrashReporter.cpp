/*
 * Records log lines and exceptions in memory, stamping exceptions with the current frame, and
 * mirrors each entry to a file while an output path is set. Both recording methods build one JSON
 * object and hand it to Append, which opens the file anew for each line.
 */
#include "platform/sdk/CrashReporter.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TypeName.h"

namespace Platform::Sdk {

namespace {

// Frame 0 stands for "no current engine", so entries can be recorded outside an engine's lifetime.
std::int64_t CurrentFrame() {
    Engine::Engine* engine = Engine::Engine::Current();
    return engine != nullptr ? engine->Time().FrameCount() : 0;
}

// Rethrows to reach the object; catching by reference keeps its dynamic type for typeid. No error
// gives an empty name, and a thrown non-std::exception gives "unknown".
std::string TypeOf(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return Runtime::FullNameOf(typeid(e));
    } catch (...) {
        return "unknown";
    }
}

}  // namespace

CrashReporter& CrashReporter::Of(Engine::Engine& engine) {
    return engine.FindOrAttach<CrashReporter>();
}

void CrashReporter::Log(std::string line) {
    const std::int64_t frame = CurrentFrame();
    if (outputPath) {
        // An indent of -1 keeps the object on one line, and replace substitutes invalid UTF-8
        // where dump would otherwise throw.
        Append(nlohmann::json{{"kind", "log"}, {"frame", frame}, {"message", line}}.dump(
            -1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    // Moved only after the JSON has taken its copy of the text.
    logLines.push_back(std::move(line));
}

void CrashReporter::RecordException(std::exception_ptr error) {
    CrashReport report;
    report.Type = TypeOf(error);
    report.Description = error ? Runtime::DescribeException(error) : std::string("(no error)");
    report.Frame = CurrentFrame();
    report.Error = std::move(error);
    if (outputPath) {
        Append(nlohmann::json{
            {"kind", "exception"}, {"frame", report.Frame}, {"type", report.Type}, {"message", report.Description}}
                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    reports.push_back(std::move(report));
}

void CrashReporter::SetOutputPath(std::filesystem::path path) {
    outputPath = std::move(path);
    // A new path earns its own warning if writing fails.
    writeFailed = false;
}

// Requires outputPath to be set; both callers check it first.
void CrashReporter::Append(const std::string& jsonLine) {
    std::ofstream file(*outputPath, std::ios::app | std::ios::binary);
    if (file) file << jsonLine << '\n';
    if (file) return;
    if (writeFailed) return;
    writeFailed = true;
    if (Engine::Engine* engine = Engine::Engine::Current()) {
        engine->Log().Warning("The crash reporter could not write to " + outputPath->string());
    }
}

}  // namespace Platform::Sdk

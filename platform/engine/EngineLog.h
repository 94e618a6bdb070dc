#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ILogSink.h"
#include "platform/engine/LogEntry.h"

namespace Platform::Engine {

class EngineTime;

// The engine's log: information, warning, error and exception lines, each
// optionally about an object, handed to every sink in the order the sinks
// were added. A sink that throws loses that line and is kept.
class EngineLog {
public:
    explicit EngineLog(const EngineTime& time) : time(time) {}
    EngineLog(const EngineLog&) = delete;
    EngineLog& operator=(const EngineLog&) = delete;

    void Info(std::string message, const Runtime::Object* context = nullptr);
    void Warning(std::string message, const Runtime::Object* context = nullptr);
    void Error(std::string message, const Runtime::Object* context = nullptr);
    // An error that was caught and is reported on purpose.
    void Exception(std::exception_ptr error, const Runtime::Object* context = nullptr);
    // An error nobody caught; written at the exception level, marked unhandled.
    void Unhandled(std::exception_ptr error, const Runtime::Object* context = nullptr);

    void AddSink(std::shared_ptr<ILogSink> sink);
    void RemoveSink(const std::shared_ptr<ILogSink>& sink);
    void ClearSinks() { sinks.clear(); }

private:
    void Write(LogLevel level, std::string message, std::exception_ptr error, const Runtime::Object* context,
               bool unhandled);

    const EngineTime& time;
    std::vector<std::shared_ptr<ILogSink>> sinks;
};

}  // namespace Platform::Engine

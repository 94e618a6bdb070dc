/*
 * Turns each log call into a LogEntry and hands it to the sinks, and implements two of those
 * sinks. The public calls differ only in level, error and the unhandled flag, and all end in
 * EngineLog::Write, which adds the frame number and the name of the context. CaptureLogSink
 * answers questions about the entries it holds, while StandardErrorLogSink formats each one as a
 * line of text.
 */
#include "platform/engine/EngineLog.h"

#include <algorithm>
#include <cstdio>
#include <typeinfo>

#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineTime.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StandardErrorLogSink.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TypeName.h"

namespace Platform::Engine {

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
        case LogLevel::Exception:
            return "Exception";
    }
    return "?";
}

namespace {

// The casts have to be dynamic, as Runtime::Object is a virtual base. typeid on the dereferenced
// pointer gives the derived class, so a Door component on the object Hall reads like "Hall
// (Door)".
std::string NameOf(const Runtime::Object* context) {
    if (context == nullptr) return {};
    if (auto* object = dynamic_cast<const GameObject*>(context)) return object->Name();
    if (auto* component = dynamic_cast<const Component*>(context)) {
        return component->Name() + " (" + Runtime::ShortNameOf(typeid(*component)) + ")";
    }
    return Runtime::FullNameOf(typeid(*context));
}

}  // namespace

void EngineLog::Info(std::string message, const Runtime::Object* context) {
    Write(LogLevel::Info, std::move(message), nullptr, context, false);
}

void EngineLog::Warning(std::string message, const Runtime::Object* context) {
    Write(LogLevel::Warning, std::move(message), nullptr, context, false);
}

void EngineLog::Error(std::string message, const Runtime::Object* context) {
    Write(LogLevel::Error, std::move(message), nullptr, context, false);
}

void EngineLog::Exception(std::exception_ptr error, const Runtime::Object* context) {
    // Described in its own statement, before the error is moved away in the call below.
    std::string message = error ? Runtime::DescribeException(error) : std::string("(no error)");
    Write(LogLevel::Exception, std::move(message), std::move(error), context, false);
}

void EngineLog::Unhandled(std::exception_ptr error, const Runtime::Object* context) {
    std::string message = error ? Runtime::DescribeException(error) : std::string("(no error)");
    // Shares the Exception level with reported errors, so only the flag tells the two apart; a
    // count by level includes both.
    Write(LogLevel::Exception, std::move(message), std::move(error), context, true);
}

void EngineLog::AddSink(std::shared_ptr<ILogSink> sink) {
    // A null sink is dropped here because Write dereferences each one unchecked. The same sink
    // added twice gets each line twice, and RemoveSink takes out both.
    if (sink) sinks.push_back(std::move(sink));
}

void EngineLog::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void EngineLog::Write(LogLevel level, std::string message, std::exception_ptr error, const Runtime::Object* context,
                      bool unhandled) {
    LogEntry entry;
    entry.Level = level;
    entry.Message = std::move(message);
    entry.Error = std::move(error);
    entry.Context = context;
    // Stored as text now, so an entry that a sink keeps can still say what it was about after the
    // object is destroyed.
    entry.ContextName = NameOf(context);
    entry.Frame = time.FrameCount();
    entry.Unhandled = unhandled;
    // By index and holding each sink: a sink may add or remove sinks.
    for (std::size_t i = 0; i < sinks.size(); ++i) {
        std::shared_ptr<ILogSink> sink = sinks[i];
        try {
            sink->Write(entry);
        } catch (...) {
            // Goes straight to standard error: reporting through the log would call the failing
            // sink again.
            std::fputs("A log sink failed to write a line\n", stderr);
        }
    }
}

std::size_t CaptureLogSink::Count(LogLevel level) const {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [level](const LogEntry& e) { return e.Level == level; }));
}

std::vector<std::string> CaptureLogSink::Messages(LogLevel level) const {
    std::vector<std::string> messages;
    for (const auto& entry : entries) {
        if (entry.Level == level) messages.push_back(entry.Message);
    }
    return messages;
}

bool CaptureLogSink::Contains(LogLevel level, std::string_view message) const {
    // Compares the whole message; a matching part of it is not enough.
    return std::any_of(entries.begin(), entries.end(),
                       [&](const LogEntry& e) { return e.Level == level && e.Message == message; });
}

// An unhandled "boom" from that Door component comes out as "[Unhandled exception] boom (in Hall
// (Door))". The flag takes the place of the level name, and without a context the bracketed end is
// left off.
void StandardErrorLogSink::Write(const LogEntry& entry) {
    std::string line = "[";
    line += entry.Unhandled ? "Unhandled exception" : ToString(entry.Level);
    line += "] ";
    line += entry.Message;
    if (!entry.ContextName.empty()) line += " (in " + entry.ContextName + ")";
    line += '\n';
    std::fputs(line.c_str(), stderr);
}

}  // namespace Platform::Engine

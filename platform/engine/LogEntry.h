#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "platform/runtime/Object.h"

namespace Platform::Engine {

enum class LogLevel : std::uint8_t { Info, Warning, Error, Exception };

const char* ToString(LogLevel level);

// One line of the engine's log.
struct LogEntry {
    LogLevel Level = LogLevel::Info;
    // The text; for the exception level, the error's description (its
    // message and those of its inner errors, one per line).
    std::string Message;
    // The error of an exception-level entry.
    std::exception_ptr Error;
    // The object the line is about, for identity only: it may have been
    // destroyed since. ContextName names it (an object's name, else its type).
    const Runtime::Object* Context = nullptr;
    std::string ContextName;
    // The frame in which the line was written.
    std::int64_t Frame = 0;
    // An error nobody caught: thrown by a component hook, a routine, a
    // per-frame listener or a forgotten task.
    bool Unhandled = false;
};

}  // namespace Platform::Engine

#pragma once

#include "platform/engine/LogEntry.h"

namespace Platform::Engine {

// Where the engine's log lines go.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

}  // namespace Platform::Engine

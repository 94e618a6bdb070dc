#pragma once

#include "platform/engine/ILogSink.h"

namespace Platform::Engine {

// Prints each line to the standard error stream: "[Warning] message".
class StandardErrorLogSink final : public ILogSink {
public:
    void Write(const LogEntry& entry) override;
};

}  // namespace Platform::Engine

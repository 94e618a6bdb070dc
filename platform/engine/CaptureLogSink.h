#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ILogSink.h"

namespace Platform::Engine {

// Keeps every line in memory, for tests to read.
class CaptureLogSink final : public ILogSink {
public:
    void Write(const LogEntry& entry) override { entries.push_back(entry); }

    const std::vector<LogEntry>& Entries() const { return entries; }
    void Clear() { entries.clear(); }

    std::size_t Count(LogLevel level) const;
    // The messages of one level, in order.
    std::vector<std::string> Messages(LogLevel level) const;
    // Whether some line of the level has exactly this message.
    bool Contains(LogLevel level, std::string_view message) const;

private:
    std::vector<LogEntry> entries;
};

}  // namespace Platform::Engine

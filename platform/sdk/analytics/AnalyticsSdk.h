#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/analytics/IAnalyticsSdk.h"

namespace Platform::Engine {
class Engine;
}

namespace Platform::Sdk::Analytics {

// The engine's stand-in for the back-end's analytics module (one per engine,
// Of). While collection is on, every event is kept in memory and appended as
// one JSON line to "analytics-events.jsonl" in the data folder (or the path
// given), its parameters in order with their types:
//   {"frame":12,"name":"ad_impression","parameters":[{"name":"ad_source","string":"X"},
//    {"name":"value","double":0.0123}]}
// Events logged while collection is off are dropped, as the real module
// does; only their number is kept. The user id is kept in memory only. A
// file that cannot be written is one warning on the engine's log; the
// in-memory record goes on.
class AnalyticsSdk final : public IAnalyticsSdk {
public:
    static constexpr const char* EventsFileName = "analytics-events.jsonl";

    struct CollectedEvent {
        std::string Name;
        std::vector<AnalyticsSdkParameter> Parameters;
        std::int64_t Frame = 0;
    };

    explicit AnalyticsSdk(Engine::Engine& engine) : engine(engine) {}

    // The engine's stand-in, attached on first use.
    static AnalyticsSdk& Of(Engine::Engine& engine);
    // Of the current engine; InvalidOperationException when there is none.
    static AnalyticsSdk& Current();

    void SetUserId(std::string value) override { userId = std::move(value); }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::span<const AnalyticsSdkParameter> parameters) override;

    const std::string& UserId() const { return userId; }
    bool IsCollectionEnabled() const { return collectionEnabled; }
    const std::vector<CollectedEvent>& Events() const { return events; }
    std::size_t DroppedEventCount() const { return dropped; }

    // Where the lines go; by default the data folder's EventsFileName, asked
    // for at the first collected event.
    void SetOutputPath(std::filesystem::path path) { outputPath = std::move(path); }

    // The JSON line of an event, without the line break.
    static std::string ToJsonLine(const CollectedEvent& event);

private:
    void Append(const CollectedEvent& event);

    Engine::Engine& engine;
    std::string userId;
    bool collectionEnabled = false;
    std::vector<CollectedEvent> events;
    std::size_t dropped = 0;
    std::optional<std::filesystem::path> outputPath;
    bool writeFailed = false;
};

}  // namespace Platform::Sdk::Analytics

/*
 * Turns each logged event into a record stamped with the frame number, appends it to a file as a
 * JSON line and then keeps it in memory. Collection starts switched off, so until it is enabled
 * LogEvent only raises the dropped count. Append handles file errors itself, which lets the
 * in-memory record grow when writing fails.
 */
#include "platform/sdk/analytics/AnalyticsSdk.h"

#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>
#include <variant>

#include "platform/engine/Engine.h"
#include "platform/engine/persistence/Application.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Sdk::Analytics {

AnalyticsSdk& AnalyticsSdk::Of(Engine::Engine& engine) {
    if (AnalyticsSdk* found = engine.Find<AnalyticsSdk>()) return *found;
    auto created = std::make_shared<AnalyticsSdk>(engine);
    AnalyticsSdk& result = *created;
    engine.Attach<AnalyticsSdk>(std::move(created));
    return result;
}

AnalyticsSdk& AnalyticsSdk::Current() {
    return Of(Engine::Engine::RequireCurrent());
}

void AnalyticsSdk::LogEvent(std::string_view name) {
    LogEvent(name, {});
}

void AnalyticsSdk::LogEvent(std::string_view name, std::span<const AnalyticsSdkParameter> parameters) {
    if (!collectionEnabled) {
        ++dropped;
        return;
    }
    CollectedEvent event{std::string(name), std::vector<AnalyticsSdkParameter>(parameters.begin(), parameters.end()),
                         engine.Time().FrameCount()};
    // Append must come first, because the next line moves the event's contents away.
    Append(event);
    events.push_back(std::move(event));
}

std::string AnalyticsSdk::ToJsonLine(const CollectedEvent& event) {
    // Starts as an explicit array so that an event without parameters is written with [] and not
    // null.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::array();
    for (const AnalyticsSdkParameter& parameter : event.Parameters) {
        nlohmann::ordered_json entry{{"name", parameter.Name}};
        std::visit(
            [&entry](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                // The key records the type: a count of 5 becomes {"name":"count","int":5}. The
                // last branch takes whatever is left, so a new alternative in the variant would be
                // written as "string" unless it gets its own branch.
                if constexpr (std::is_same_v<T, std::int64_t>) {
                    entry["int"] = value;
                } else if constexpr (std::is_same_v<T, double>) {
                    entry["double"] = value;
                } else {
                    entry["string"] = value;
                }
            },
            parameter.ParameterValue);
        parameters.push_back(std::move(entry));
    }
    nlohmann::ordered_json line{{"frame", event.Frame}, {"name", event.Name}, {"parameters", std::move(parameters)}};
    // An indent of -1 keeps the output on one line, and invalid UTF-8 is replaced where dump would
    // otherwise throw.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsSdk::Append(const CollectedEvent& event) {
    try {
        Engine::Application& application = Engine::Application::Of(engine);
        if (!outputPath) outputPath = std::filesystem::path(application.PersistentDataPath()) / EventsFileName;
        application.Files().AppendAllText(*outputPath, ToJsonLine(event) + "\n");
    } catch (const std::exception& error) {
        // Later events still try to write; only the warning is limited to the first failure.
        if (writeFailed) return;
        writeFailed = true;
        engine.Log().Warning(std::string("The analytics stand-in could not write its events: ") + error.what());
    }
}

}  // namespace Platform::Sdk::Analytics

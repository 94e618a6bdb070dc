#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "core/saving/FileAccess.h"
#include "game/saving/GameSaveDataController.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/serialization/PackedFormatException.h"

// The start-up's read of the save, and what it does with a file that exists
// but does not read: a damaged save must neither stop the start-up (which
// would retry for ever) nor be written over (the player's bytes are kept for
// whoever can repair them).
namespace Halvex::Cragwight::Saving {

namespace {

using Record = ::Halvex::Cragwight::Saving::GameSaveData;

Record ReadSave(::Halvex::Saving::IDeserializerFromPath& deserializer, const std::string& path) {
    auto record = deserializer.DeserializeFrom<std::shared_ptr<Record>>(path);
    if (!record) {
        throw Platform::Serialization::PackedFormatException("The file '" + path + "' holds no save: its root is null",
                                                             0);
    }
    record->CreateIfNull();
    return std::move(*record);
}

Record NewSave() {
    Record record;
    record.CreateIfNull();
    return record;
}

// "20240510T093000Z": the UTC time in a form every file system takes.
std::string FileNameTime(Platform::Runtime::DateTimeOffset now) {
    const Platform::Runtime::DateTimeOffset utc = now.ToUniversalTime();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", utc.Year(), utc.Month(), utc.Day(), utc.Hour(),
                  utc.Minute(), utc.Second());
    return text;
}

// Moves the file to "<path>.damaged-<time>" ("-2", "-3"... when that name is
// taken); the name it got, or an empty text and the reason in `failure`.
std::string MoveAside(const std::string& path, const std::string& time, std::string& failure) {
    const Platform::Engine::FileSystem& files = ::Halvex::Saving::FileAccess().Get();
    const std::string base = path + GameSaveDataController::DamagedSuffix + time;
    try {
        for (int attempt = 1; attempt <= 100; ++attempt) {
            const std::string target = attempt == 1 ? base : base + "-" + std::to_string(attempt);
            if (files.MoveToNewName(path, target)) return target;
        }
        failure = "every name for it is taken";
    } catch (const std::exception& error) {
        failure = error.what();
    }
    return {};
}

void Report(const std::string& message) {
    Platform::Engine::Engine* engine = Platform::Engine::Engine::Current();
    if (!engine) return;
    engine->Log().Error(message);
    Platform::Sdk::CrashReporter::Of(*engine).Log(message);
}

// The file did not read: put it aside and say so; true when it was moved.
bool PutAside(const std::string& path, const std::string& time, const char* what, const std::string& error,
              std::string& outcome) {
    std::string failure;
    const std::string aside = MoveAside(path, time, failure);
    if (!aside.empty()) {
        outcome = std::string(what) + " '" + path + "' does not read (" + error + "); it was moved to '" + aside + "'";
        return true;
    }
    outcome = std::string(what) + " '" + path + "' does not read (" + error + ") and could not be moved aside (" +
              failure + ")";
    return false;
}

}  // namespace

Record GameSaveDataController::Load(::Halvex::Saving::IDeserializerFromPath& deserializer,
                                    const TimeProviders::ITimeProvider& timeProvider) {
    const std::string path = SavePath();
    std::string damage;
    try {
        return ReadSave(deserializer, path);
    } catch (const Platform::Runtime::FileNotFoundException&) {
        return NewSave();
    } catch (const std::exception& error) {
        damage = error.what();
    }

    const std::string time = FileNameTime(timeProvider.GetNowUTC());
    std::string outcome;
    PutAside(path, time, "The save file", damage, outcome);
    const std::string backup = BackupPath();
    try {
        Record record = ReadSave(deserializer, backup);
        Report(outcome + "; the last good copy '" + backup + "' was loaded instead");
        return record;
    } catch (const Platform::Runtime::FileNotFoundException&) {
        Report(outcome + "; there is no earlier copy, so a new save was started");
    } catch (const std::exception& error) {
        // Put aside too: the next write would replace it with a copy of the
        // new save.
        std::string backupOutcome;
        PutAside(backup, time, "its last copy", error.what(), backupOutcome);
        Report(outcome + "; " + backupOutcome + ", so a new save was started");
    }
    return NewSave();
}

}  // namespace Halvex::Cragwight::Saving

/*
 * Locates the player's data folder, creates it on demand and opens the preferences inside it when
 * they are first needed. A change to the preferences schedules this object for the end of the
 * frame, where OnFrame saves them; the destructor and a change of folder save as well. These saves
 * go through SaveQuietly, which logs a failure instead of passing it on.
 */
#include "platform/engine/persistence/Application.h"

#include <cstdlib>
#include <exception>
#include <system_error>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Engine {

Application::Application(Engine& engine) : engine(engine), folder(DefaultPersistentDataPath()) {
    folderText = folder.string();
}

Application::~Application() {
    // Runs before the members are destroyed, so the store still exists; the engine's log must
    // still be usable in case the save fails.
    SaveQuietly();
}

Application& Application::Of(Engine& engine) {
    if (Application* found = engine.Find<Application>()) return *found;
    auto created = std::make_shared<Application>(engine);
    Application& result = *created;
    engine.Attach<Application>(std::move(created));
    return result;
}

Application& Application::Current() {
    return Of(Engine::RequireCurrent());
}

std::filesystem::path Application::DefaultPersistentDataPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The base directory rules ignore a relative value.
    if (dataHome != nullptr && dataHome[0] == '/') return std::filesystem::path(dataHome) / "cragwight";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::filesystem::path(home) / ".local" / "share" / "cragwight";
    return std::filesystem::path("cragwight-data");
}

const std::string& Application::PersistentDataPath() {
    if (!folderEnsured) {
        // Set before the attempt, so a failed creation warns once and is not retried until the
        // folder is set again.
        folderEnsured = true;
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            engine.Log().Warning("The data folder '" + folderText + "' could not be created: " + error.message());
        }
    }
    return folderText;
}

void Application::SetPersistentDataPath(std::filesystem::path value) {
    if (value.empty()) throw Runtime::ArgumentException("The data folder cannot be empty");
    // The old store must be saved before it is dropped; Preferences then builds a new one from the
    // new folder.
    SaveQuietly();
    preferences.reset();
    Unschedule();
    folder = std::move(value);
    // "folder/" and "folder" are the same folder; paths are built by adding "/name".
    if (!folder.has_filename() && folder.has_parent_path() && folder != folder.root_path()) {
        // "/tmp/data/" has an empty filename, so its parent "/tmp/data" is taken; the root "/"
        // stays as it is.
        folder = folder.parent_path();
    }
    folderText = folder.string();
    folderEnsured = false;
}

PlayerPreferences& Application::Preferences() {
    if (!preferences) {
        const std::filesystem::path file = std::filesystem::path(PersistentDataPath()) / PreferencesFileName;
        preferences = std::make_unique<PlayerPreferences>(file, &engine.Log(), files);
        preferences->SetChangedHandler([this] {
            if (!IsScheduled()) engine.Schedule(*this, FramePhase::LastPostLateUpdate);
        });
    }
    return *preferences;
}

void Application::OnFrame(const EngineTime&) {
    // Leaves the schedule so that the changed handler, which checks IsScheduled, can schedule the
    // next save.
    Unschedule();
    SaveQuietly();
}

void Application::SaveQuietly() {
    // Tests the pointer instead of calling Preferences, which would create a store with nothing to
    // save.
    if (!preferences || !preferences->HasUnsavedChanges()) return;
    try {
        preferences->Save();
    } catch (const std::exception&) {
        // Kept unsaved: the next change or the end of the engine tries again.
        engine.Log().Exception(std::current_exception());
    }
}

}  // namespace Platform::Engine

#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/FrameWaiter.h"
#include "platform/engine/persistence/ApplicationInfo.h"
#include "platform/engine/persistence/FileSystem.h"
#include "platform/engine/persistence/PlayerPreferences.h"

namespace Platform::Engine {

class Engine;

// What the running application knows about itself and where it keeps the
// player's data: the build's version and product name, the persistent data
// folder, the file system used for it and the player's preferences. One per
// engine, attached to it on first use (Of / Current), so it needs no global
// state and a test gets a fresh one with every engine.
//
// The data folder defaults to $XDG_DATA_HOME/cragwight, else
// ~/.local/share/cragwight, else "cragwight-data" in the working folder;
// tests set a temporary one before anything reads it. The preferences live in
// "preferences.json" there, are read on first use and are saved at the end of
// every frame in which they changed, and when the engine goes.
class Application final : private FrameWaiter {
public:
    static constexpr const char* PreferencesFileName = "preferences.json";

    explicit Application(Engine& engine);
    ~Application() override;

    // The engine's application, attached on first use.
    static Application& Of(Engine& engine);
    // Of the current engine; InvalidOperationException when there is none.
    static Application& Current();

    const ApplicationInfo& Info() const { return info; }
    void SetInfo(ApplicationInfo value) { info = std::move(value); }
    const std::string& Version() const { return info.Version; }
    const std::string& ProductName() const { return info.ProductName; }
    const std::string& Identifier() const { return info.Identifier; }

    // The folder as text without a trailing separator, for paths built as
    // folder + "/name". The folder is created on the first query; a folder
    // that cannot be made is a warning, and reads there find nothing.
    const std::string& PersistentDataPath();
    // Saves unsaved preferences to the old folder, then moves on; the
    // preferences are read again from the new folder on their next use.
    void SetPersistentDataPath(std::filesystem::path folder);
    static std::filesystem::path DefaultPersistentDataPath();

    PlayerPreferences& Preferences();
    FileSystem& Files() { return *files; }
    const std::shared_ptr<FileSystem>& SharedFiles() const { return files; }

private:
    void OnFrame(const EngineTime& time) override;
    void SaveQuietly();

    Engine& engine;
    ApplicationInfo info;
    std::filesystem::path folder;
    std::string folderText;
    bool folderEnsured = false;
    std::shared_ptr<FileSystem> files = std::make_shared<FileSystem>();
    std::unique_ptr<PlayerPreferences> preferences;
};

}  // namespace Platform::Engine

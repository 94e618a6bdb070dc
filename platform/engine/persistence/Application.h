#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/FrameWaiter.h"
#include "platform/engine/persistence/ApplicationInfo.h"
#include "platform/engine/persistence/FileSystem.h"
#include "platform/engine/persistence/PlayerPreferences.h"

// Files, the data folder and the preferences file:
// Files (`Platform::Engine::FileSystem`, target `platform_engine_persistence`).
// Whole-file `ReadAllBytes`/`ReadAllText` and `WriteAllBytes`/`WriteAllText`.
// - A missing file, or a missing folder on its path, is `FileNotFoundException`;
//   every other failure (a folder, no permission, a file above `MaxReadSize`,
//   256 MiB by default, checked before anything is allocated) is
//   `IOException`. The save loader starts a new game on the first alone.
// - Writes are atomic: a temporary file `<name>.XXXXXX.tmp` in the same folder
//   is written, `fsync`ed and closed, then renamed over the target, and the
//   folder is synced. Any failure on the way leaves the old file as it was and
//   removes the temporary file. A replaced file keeps its permissions.
// - `SetReplaceHook` runs between the complete temporary file and the rename;
//   tests throw from it to interrupt a write there.
// - Text is UTF-8 without a byte-order mark; a leading mark is dropped on read.
//
// Application (`Platform::Engine::Application`). One per engine, attached to
// it on first use (`Application::Of(engine)`, `Application::Current()`); the
// engine needs no change for it. It holds the `ApplicationInfo` (`Version`,
// `ProductName`, settable), the engine's `FileSystem` (which every serializer
// without one of its own uses, so one hook reaches them all), the persistent data
// folder and the player's preferences.
// - `PersistentDataPath()` is text without a trailing separator, for paths made
//   as folder + "/data.save". Default: `$XDG_DATA_HOME/cragwight` (an absolute
//   value only), else `~/.local/share/cragwight`, else `cragwight-data` in the
//   working folder. It is created on the first query; tests call
//   `SetPersistentDataPath` with a temporary folder first.
// - Preferences (`PlayerPreferences`, "preferences.json" in that folder): int,
//   float and string under string keys; `HasKey`, `DeleteKey`, `DeleteAll`,
//   `Save`. A key holds one kind; a get of another kind answers the default.
//   They are read on first use, saved at the end of every frame in which they
//   changed (last post-late-update) and when the engine goes; a failed save is
//   logged and retried on the next change or at the end.
// - The file is JSON `{"ints":{},"floats":{},"strings":{}}`; floats are written
//   in their shortest form that reads back to the same float, NaN and the
//   infinities as the strings "NaN", "Infinity", "-Infinity". A file that does
//   not read as that is a warning and an empty store, and the player's bytes are
//   kept: copied to `preferences.json.corrupt` (`.corrupt.1`... when older
//   copies exist), and the damaged file stays until the next `Save`, which
//   refuses to overwrite it while no copy could be made.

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

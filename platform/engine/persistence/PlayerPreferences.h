#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/persistence/FileSystem.h"

namespace Platform::Engine {

class EngineLog;

// The player's key-value preferences: ints, floats and strings under string
// keys, kept in one file that is read when the store is made and written
// whole (atomically) by Save.
//
// A key holds one kind at a time; a set of another kind replaces it, and a
// get of another kind than the one stored answers the default.
//
// A missing file is an empty store. A file that cannot be read as
// preferences is a warning and an empty store too, but the player's data is
// not thrown away: the damaged bytes are copied to "<file>.corrupt" (or
// ".corrupt.1" and so on when that exists) and the damaged file itself stays
// in place until the next Save. If the copy cannot be made then, Save makes
// it first and fails rather than overwrite the only copy. A file that cannot
// be read at all (no permission, too large) is a warning and an empty store
// too; Save first moves it aside under the same name.
class PlayerPreferences {
public:
    using Value = std::variant<std::int32_t, float, std::string>;

    // Warnings go to `log` when it is given; `files` defaults to a plain
    // file system.
    explicit PlayerPreferences(std::filesystem::path file, EngineLog* log = nullptr,
                               std::shared_ptr<const FileSystem> files = nullptr);
    PlayerPreferences(const PlayerPreferences&) = delete;
    PlayerPreferences& operator=(const PlayerPreferences&) = delete;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string defaultValue = {}) const;

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the whole store now. Throws IOException when it cannot; the
    // file then keeps its old content and the changes stay unsaved.
    void Save();
    bool HasUnsavedChanges() const { return dirty; }

    // Called after every change (not after a set that changes nothing).
    void SetChangedHandler(std::function<void()> handler) { changed = std::move(handler); }

    const std::filesystem::path& FilePath() const { return file; }
    // Where the damaged file was copied at load, if it was.
    const std::optional<std::filesystem::path>& CorruptCopyPath() const { return corruptCopy; }

private:
    void Load();
    std::filesystem::path FreeCorruptPath() const;
    void KeepCorruptCopy();
    void Store(std::string_view key, Value value);
    void MarkChanged();
    void Warn(const std::string& message) const;

    std::filesystem::path file;
    EngineLog* log;
    std::shared_ptr<const FileSystem> files;
    std::map<std::string, Value, std::less<>> values;
    bool dirty = false;
    std::function<void()> changed;
    // The bytes of a damaged file until a copy of them is safe on the disk.
    std::optional<std::vector<std::uint8_t>> corruptBytes;
    // A file that exists but could not be read at all stays where it is
    // until Save moves it aside.
    bool unreadable = false;
    std::optional<std::filesystem::path> corruptCopy;
};

}  // namespace Platform::Engine

/*
 * Keeps typed key-value settings in memory and mirrors them to a JSON file with one object per
 * value kind. Construction reads the file at once; getters and setters then work on the map alone,
 * and nothing reaches the disk until Save encodes the whole map and writes it. Content that fails
 * to decode stays in memory until a copy is written, while a file that cannot be read is flagged
 * and renamed later. Save settles either case before it replaces the file, so that order must
 * hold.
 */
#include "platform/engine/persistence/PlayerPreferences.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/engine/EngineLog.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Engine {

namespace {

using Json = nlohmann::json;

// The file: {"ints": {...}, "floats": {...}, "strings": {...}}. JSON has no
// NaN or infinity, so those floats are written as the strings below.
constexpr const char* IntsKey = "ints";
constexpr const char* FloatsKey = "floats";
constexpr const char* StringsKey = "strings";

// The float's shortest text read as a double, so the file shows 0.1 rather
// than 0.10000000149011612 and still reads back to the same float.
Json FloatToJson(float value) {
    // These three names must match the ones FloatFromJson accepts, or a saved value would make the
    // whole file count as damaged on the next load.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char text[32];
    // For 0.1f this yields "0.1", which parses to the double 0.1 and narrows back to the same
    // float, so 0.1 is stored. If narrowing gave another float, the exact widened value is stored
    // instead.
    const auto result = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    std::from_chars(text, result.ptr, shortest);
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

// Accepts a JSON number, integers included, or one of the three special names; an empty result
// makes Decode reject the file.
std::optional<float> FloatFromJson(const Json& json) {
    if (json.is_number()) {
        const double value = json.get<double>();
        // From the midpoint above the largest float on, a double rounds to
        // infinity: such a number is not one this store wrote.
        constexpr double FirstBeyondFloat = 0x1.ffffffp127;
        // The largest float is 0x1.fffffep127, and this limit lies halfway to the next step. A
        // number such as 1e39 is refused here rather than turned into infinity.
        if (std::isfinite(value) && std::fabs(value) >= FirstBeyondFloat) return std::nullopt;
        return static_cast<float>(value);
    }
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<float>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

std::string Encode(const std::map<std::string, PlayerPreferences::Value, std::less<>>& values) {
    // The sections start as objects because a default Json is null: an empty store must write {}
    // for each kind, since Decode refuses a section that is not an object.
    Json ints = Json::object(), floats = Json::object(), strings = Json::object();
    for (const auto& [key, value] : values) {
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            ints[key] = *number;
        } else if (const auto* real = std::get_if<float>(&value)) {
            floats[key] = FloatToJson(*real);
        } else {
            strings[key] = std::get<std::string>(value);
        }
    }
    Json root = Json::object();
    root[IntsKey] = std::move(ints);
    root[FloatsKey] = std::move(floats);
    root[StringsKey] = std::move(strings);
    // Keys and strings came in through std::string and may not be UTF-8;
    // they are written with replacement characters rather than refused.
    return root.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

// Throws FormatException naming what is wrong.
std::map<std::string, PlayerPreferences::Value, std::less<>> Decode(const std::string& text) {
    // Nesting is one level below the kinds; deeper files are not ours, and
    // stopping early keeps a hostile file from costing time.
    constexpr int MaxDepth = 8;
    Json root;
    try {
        // The callback runs during parsing, so the depth limit stops the work early instead of
        // after the whole tree is built.
        root = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            if (depth > MaxDepth) throw Runtime::FormatException("nested too deeply");
            return true;
        });
    } catch (const Json::exception& error) {
        throw Runtime::FormatException(std::string("not valid JSON (") + error.what() + ")");
    }
    if (!root.is_object()) throw Runtime::FormatException("the top level is not an object");

    // One map collects all three sections, which is what lets a key found under two kinds be
    // noticed.
    std::map<std::string, PlayerPreferences::Value, std::less<>> values;
    auto section = [&](const char* name, auto read) {
        const auto found = root.find(name);
        // An absent section counts as empty. Other top-level names are not looked at, and the next
        // Save drops them because Encode writes just the three sections.
        if (found == root.end()) return;
        if (!found->is_object()) throw Runtime::FormatException(std::string("\"") + name + "\" is not an object");
        for (const auto& [key, item] : found->items()) {
            // Catches a key that appears in two sections, such as "volume" under both ints and
            // floats; a key holds one kind, so neither value could be preferred.
            if (values.contains(key)) {
                throw Runtime::FormatException("the key \"" + key + "\" is stored twice");
            }
            std::optional<PlayerPreferences::Value> value = read(item);
            if (!value) {
                throw Runtime::FormatException(std::string("\"") + name + "\" holds a bad value for \"" + key + "\"");
            }
            values.emplace(key, std::move(*value));
        }
    };
    section(IntsKey, [](const Json& item) -> std::optional<PlayerPreferences::Value> {
        if (!item.is_number_integer()) return std::nullopt;
        const auto value = item.get<std::int64_t>();
        // Large unsigned numbers are tested in their own type, because 18446744073709551615
        // converted to a signed 64-bit integer becomes -1 and would pass the range test below.
        if (item.is_number_unsigned() && item.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(value);
    });
    section(FloatsKey, [](const Json& item) -> std::optional<PlayerPreferences::Value> {
        if (auto value = FloatFromJson(item)) return *value;
        return std::nullopt;
    });
    section(StringsKey, [](const Json& item) -> std::optional<PlayerPreferences::Value> {
        if (!item.is_string()) return std::nullopt;
        return item.get<std::string>();
    });
    return values;
}

}  // namespace

// The log is held as a plain pointer and is used again by Save, so it must outlive the store.
PlayerPreferences::PlayerPreferences(std::filesystem::path file, EngineLog* log,
                                     std::shared_ptr<const FileSystem> files)
    : file(std::move(file)), log(log), files(files ? std::move(files) : std::make_shared<const FileSystem>()) {
    Load();
}

// Leaves one of four states: values filled, empty for a missing file, empty with unreadable set,
// or empty with corruptBytes held. The last two are never set together.
void PlayerPreferences::Load() {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = files->ReadAllBytes(file);
    } catch (const Runtime::FileNotFoundException&) {
        return;
    } catch (const Runtime::IOException& error) {
        Warn(std::string("The preferences could not be read and start empty; the file is kept: ") + error.what());
        unreadable = true;
        return;
    }
    try {
        // The assignment happens after Decode has returned, so a file that fails halfway leaves no
        // partial values behind.
        values = Decode(std::string(bytes.begin(), bytes.end()));
        return;
    } catch (const Runtime::FormatException& error) {
        Warn("The preferences file '" + file.string() + "' is damaged (" + error.what() +
             "); the preferences start empty and the damaged file is kept");
    }
    // The bytes are stored before the copy is tried, so a failed copy leaves them for Save to try
    // again.
    corruptBytes = std::move(bytes);
    try {
        KeepCorruptCopy();
    } catch (const Runtime::IOException& error) {
        Warn(std::string("The damaged preferences could not be copied yet: ") + error.what());
    }
}

// Tries "prefs.corrupt", then "prefs.corrupt.1", "prefs.corrupt.2" and so on, returning the first
// name that nothing uses.
std::filesystem::path PlayerPreferences::FreeCorruptPath() const {
    std::filesystem::path target = file;
    target += ".corrupt";
    // An older copy is another lost state of the player's: keep it too. The
    // count has no end, so no copy is ever written over.
    for (std::uint64_t index = 1;; ++index) {
        std::error_code error;
        // symlink_status does not follow links, so a link whose target is gone still counts as a
        // taken name. A missing name also has a known status, which is why the status is tested
        // below and not the error code.
        const std::filesystem::file_status status = std::filesystem::symlink_status(target, error);
        if (!std::filesystem::status_known(status)) {
            throw Runtime::IOException("Could not look for a free name for a copy of the damaged preferences at '" +
                                       target.string() + "': " + error.message());
        }
        if (status.type() == std::filesystem::file_type::not_found) return target;
        target = file;
        target += ".corrupt." + std::to_string(index);
    }
}

// Does nothing when no damaged or unreadable file is pending. On an exception the pending state
// stays set, so a later Save repeats the attempt.
void PlayerPreferences::KeepCorruptCopy() {
    if (corruptBytes) {
        const std::filesystem::path target = FreeCorruptPath();
        files->WriteAllBytes(target, *corruptBytes);
        // Cleared after the write has succeeded; clearing earlier would lose the bytes if the
        // write threw.
        corruptBytes.reset();
        corruptCopy = target;
        Warn("The damaged preferences file was copied to '" + target.string() + "'");
    }
    if (unreadable) {
        // Its bytes could not be read, so the file itself is moved aside.
        const std::filesystem::path target = FreeCorruptPath();
        std::error_code error;
        std::filesystem::rename(file, target, error);
        // A rename that failed because the file has vanished meanwhile is no error: nothing is
        // left to keep, and Save may write a new file.
        if (error && std::filesystem::exists(file)) {
            throw Runtime::IOException("The unreadable preferences file '" + file.string() +
                                       "' could not be moved aside: " + error.message());
        }
        unreadable = false;
        if (!error) {
            corruptCopy = target;
            Warn("The unreadable preferences file was moved to '" + target.string() + "'");
        }
    }
}

std::int32_t PlayerPreferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    // get_if gives null when the key holds another kind, so an int asked of a stored float yields
    // the default and no conversion takes place.
    const auto* value = std::get_if<std::int32_t>(&found->second);
    return value ? *value : defaultValue;
}

float PlayerPreferences::GetFloat(std::string_view key, float defaultValue) const {
    const auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    const auto* value = std::get_if<float>(&found->second);
    return value ? *value : defaultValue;
}

std::string PlayerPreferences::GetString(std::string_view key, std::string defaultValue) const {
    const auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    const auto* value = std::get_if<std::string>(&found->second);
    return value ? *value : defaultValue;
}

void PlayerPreferences::SetInt(std::string_view key, std::int32_t value) {
    Store(key, value);
}

void PlayerPreferences::SetFloat(std::string_view key, float value) {
    Store(key, value);
}

void PlayerPreferences::SetString(std::string_view key, std::string value) {
    Store(key, std::move(value));
}

// Shared by the three setters. The change is reported for a new key, another kind or another
// value, and an equal value returns early.
void PlayerPreferences::Store(std::string_view key, Value value) {
    const auto found = values.find(key);
    if (found == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else {
        // Bitwise for floats, so NaN over NaN is no change and -0 over 0 is.
        const bool same =
            found->second.index() == value.index() &&
            (std::holds_alternative<float>(value) ? std::bit_cast<std::uint32_t>(std::get<float>(value)) ==
                                                        std::bit_cast<std::uint32_t>(std::get<float>(found->second))
                                                  : found->second == value);
        if (same) return;
        // Assigning the variant also switches the kind: setting 1.0f over the int 1 differs in
        // index and replaces it.
        found->second = std::move(value);
    }
    MarkChanged();
}

// True for a key of any kind, so a getter of another kind may still answer its default.
bool PlayerPreferences::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

void PlayerPreferences::DeleteKey(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return;
    values.erase(found);
    MarkChanged();
}

void PlayerPreferences::DeleteAll() {
    if (values.empty()) return;
    values.clear();
    MarkChanged();
}

// Writes even when nothing has changed since the last save.
void PlayerPreferences::Save() {
    // Must come before the write below, which replaces the file that still holds the player's old
    // data.
    if (corruptBytes || unreadable) {
        try {
            KeepCorruptCopy();
        } catch (const Runtime::IOException&) {
            throw Runtime::IOException(
                "The preferences were not saved: the damaged file '" + file.string() + "' could not be kept first",
                std::current_exception());
        }
    }
    // A failure to create the folder is not reported here, since the write that follows then
    // throws its own IOException.
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    files->WriteAllText(file, Encode(values));
    // Reached after a successful write, so a throw above leaves the changes marked as unsaved.
    dirty = false;
}

void PlayerPreferences::MarkChanged() {
    // Set before the handler runs, so a handler that calls Save ends with the flag cleared.
    dirty = true;
    if (changed) changed();
}

void PlayerPreferences::Warn(const std::string& message) const {
    if (log) log->Warning(message);
}

}  // namespace Platform::Engine

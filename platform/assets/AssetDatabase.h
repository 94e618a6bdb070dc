#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/KindRegistry.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TypeName.h"

// Asset data files: format, kinds, reading, errors, load order:
//
// Editor-authored data (reactive assets with their `Id`, `DefaultValue` and
// `UseDefaultValue`, configuration records, the runner's asset list, assets
// that hold one step or command) are JSON files under `assets/`, read at
// start-up by `Platform::Assets::AssetDatabase` (`platform/assets/`, target
// `platform_assets`). The layer is generic: asset classes are written above it
// and register their kinds.
//
// Files. Every `*.json` below the root, taken in the byte order of their
// relative paths, so the result never depends on the file system. A file holds
// one asset object or a list of them. `//` and `/* */` comments are allowed.
//
//     {
//         "kind": "FloatReactiveAsset",          // a registered kind name
//         "name": "reactive/GlobalIncome",       // optional in a file of one asset
//         "Id": "GlobalIncome", "DefaultValue": 2.5, "UseDefaultValue": true
//     }
//
// - `name` defaults to the file's path below the root without `.json`; in a
//   list every asset must give its `name`. Names are unique across the database.
// - A reference to an asset is `{"ref": "reactive/GlobalIncome"}`, never a
//   plain string: it cannot be mistaken for a string field or an inline object,
//   and a field typed as a base can take either. References may point into any
//   file of the same load or of an earlier load.
// - An inline object (a condition, a command, a step held by an asset) is
//   `{"kind": "Not", ...its fields}`, created through the same registry; `null`
//   is no object. An asset kind written inline is an error (it would have no
//   name and no load notification): assets are always referenced.
// - Records held by value (a vector, a colour, a list entry) are plain objects
//   of their fields, without `kind`.
//
// Kinds. `KindRegistry::Register<T>("KindName")` (or with a factory) maps a
// name to a concrete class deriving from `Platform::Runtime::Object`. A field
// typed `std::shared_ptr<Base>` accepts every registered kind that is a `Base`
// (a dynamic "is a" test), so abstract bases need no registration of their own;
// any other kind is refused naming the base. There is no global registry: the
// application (or a test) fills the database's.
//
// Reading. A class reads its own fields in a public `Read(FieldReader&)`
// (virtual on `Asset`); the reader's typed reads cover bool, integers (range
// checked; `5.0` is accepted as 5, `5.5` is not), float and double (finite,
// in range), strings, enumerations by name (an `EnumTable<E>` specialization or
// an explicit table), `std::vector<T>`, records, inline objects and references:
//
//     class Delay : public ScriptableCommand {
//     public:
//         void Read(Platform::Assets::FieldReader& reader) override {
//             reader.Read("delayInSeconds", delayInSeconds);   // absent: keeps its initializer
//         }
//         float delayInSeconds = 0;
//     };
//     kinds.Register<Delay>("Delay");
//     // reader.ReadRequired("Id", Id); reader.Read("condition", condition /* shared_ptr<ScriptableCondition> */);
//     // reader.Get<int>("count", 3); reader.Error("count", "must be positive");
//
// Errors. Every message is `<file>: <field path>: <what>` (for example
// `assets/levels/Level1.json: items[2].value: expected a number, got a
// string`). A load reads everything and reports every error together, grouped
// by file, in one `AssetLoadException` (a `Runtime::Exception`; `Errors()` holds
// the lines). Unknown fields are errors, not warnings, with a "did you mean"
// for near misses: a misspelt tuning value would otherwise fall back to its
// default unnoticed. Unknown kinds get the same hint. Malformed JSON reports the
// parser's line and column; a missing directory, an unreadable file, an absent
// required field, a wrong type, a value out of range, an unknown enumeration
// name, a duplicate name, a missing referent or a referent of the wrong type are
// all errors of this form. Nesting deeper than 100 objects or lists is refused
// so that no file can exhaust the stack.
//
// Load order and notification. A load (`LoadDirectory`, `Load` of several
// in-memory sources, `LoadFromString` for one) declares the assets of every file
// first, then lets each read its fields (references resolve then, so file order
// does not matter), then, only if there was no error, calls each asset's
// `OnLoaded()` once in load order (the engine's "enabled" notification; a
// reactive asset resets its value there). An asset's `Read` may keep references
// but must not look into them: the referent may not have read its fields yet.
// In `OnLoaded` every asset of the load has been read. A load is all or
// nothing: on any error, an exception from `Read` or from `OnLoaded` included,
// nothing of it is added. Lookups: `Get<T>(name)` (KeyNotFoundException /
// InvalidCastException), `TryGet<T>(name)`, `All<T>()` in load order. Assets are
// shared through `std::shared_ptr` and live as long as the database; assets
// that refer to each other in a cycle keep each other alive.

namespace Platform::Assets {

// One data file's text with the path it is reported under. The path below
// the asset root, without ".json", is the default name of a file's only asset.
struct AssetSource {
    std::string Path;
    std::string Text;
};

// The project's editor-authored assets, read from JSON data files.
//
// A file holds one asset object or a list of them. An asset object names its
// "kind" (a registered kind), optionally its "name" (required in a list; a
// file's only asset defaults to the file's path) and its fields. References
// between assets are {"ref": "name"} and may point into any file of the same
// load or of an earlier one.
//
// A load is all or nothing: it reads every file, collects every error with
// its file and field path, and either adds all of its assets or throws an
// AssetLoadException and adds none. Assets are notified (OnLoaded) only after
// the whole load has been read without error.
class AssetDatabase {
public:
    AssetDatabase() = default;
    explicit AssetDatabase(KindRegistry kinds) : kinds(std::move(kinds)) {}

    KindRegistry& Kinds() { return kinds; }
    const KindRegistry& Kinds() const { return kinds; }

    // Loads every *.json file below a directory, in the byte order of their
    // paths relative to it, so the result never depends on the file system.
    void LoadDirectory(const std::filesystem::path& root);

    // Loads one file's text; the path stands for its place below the root
    // ("reactive/GlobalIncome.json" or "reactive/GlobalIncome").
    void LoadFromString(std::string_view path, std::string_view json);

    // Loads several files as one load, in the order given.
    void Load(std::span<const AssetSource> sources);

    // The asset of a name; KeyNotFoundException when there is none,
    // InvalidCastException when it is not a T.
    template <class T = Asset>
    std::shared_ptr<T> Get(std::string_view name) const {
        std::shared_ptr<Asset> asset = Find(name);
        if (!asset) throw Runtime::KeyNotFoundException(MissingMessage(name));
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) throw Runtime::InvalidCastException(WrongTypeMessage(name, Runtime::TypeId::Of<T>()));
        return typed;
    }

    // The asset of a name when there is one and it is a T, else null.
    template <class T = Asset>
    std::shared_ptr<T> TryGet(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(Find(name));
    }

    // Every asset that is a T, in load order.
    template <class T = Asset>
    std::vector<std::shared_ptr<T>> All() const {
        std::vector<std::shared_ptr<T>> found;
        for (const Entry& entry : entries) {
            if (auto typed = std::dynamic_pointer_cast<T>(entry.Value)) found.push_back(std::move(typed));
        }
        return found;
    }

    size_t Count() const { return entries.size(); }

    // The file an asset was read from, for messages; empty for an unknown name.
    std::string FileOf(std::string_view name) const;

private:
    friend class LoadSession;

    struct Entry {
        std::shared_ptr<Asset> Value;
        std::string Kind;
        std::string File;
    };

    void Add(std::shared_ptr<Asset> asset, std::string kind, std::string file);
    std::shared_ptr<Asset> Find(std::string_view name) const;
    const Entry* FindEntry(std::string_view name) const;
    std::string MissingMessage(std::string_view name) const;
    std::string WrongTypeMessage(std::string_view name, Runtime::TypeId expected) const;

    KindRegistry kinds;
    std::vector<Entry> entries;
    std::map<std::string, size_t, std::less<>> byName;
};

}  // namespace Platform::Assets

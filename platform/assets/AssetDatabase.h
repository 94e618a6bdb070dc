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

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/KindRegistry.h"

namespace Platform::Assets {

// One load of the database, internal to this layer: it declares every asset
// of every file first, so that references resolve whatever the file order,
// then lets each asset read its fields, and notifies them only when the
// whole load is free of errors.
class LoadSession {
public:
    struct Loaded {
        std::shared_ptr<Asset> Value;
        const KindRegistry::Kind* Kind;
        std::string File;
        size_t FileIndex;
        std::string Path;
        const nlohmann::json* Json;
    };

    struct Referent {
        std::shared_ptr<Asset> Value;
        std::string_view Kind;
        // Declared by this load but not made (its kind was bad): a reference
        // to it repeats an error already reported, so it reports nothing.
        bool Broken = false;
    };

    LoadSession(const AssetDatabase& database, std::vector<std::string> earlierErrors);

    // The assets of a successful load, in load order; throws
    // AssetLoadException with every error otherwise.
    std::vector<Loaded> Run(std::span<const AssetSource> sources, std::string_view shownRoot);

    const KindRegistry& Kinds() const { return database.kinds; }
    Referent FindAsset(std::string_view name) const;

    void Error(std::string_view path, std::string_view message);
    size_t ErrorCount() const { return errors.size(); }

    // Nesting beyond this depth is refused rather than followed, so a hostile
    // file cannot exhaust the stack.
    static constexpr int MaxDepth = 100;

private:
    void Declare(const nlohmann::json& json, const std::string& path, std::optional<std::string> defaultName);
    void ReadFields(const Loaded& loaded);

    const AssetDatabase& database;
    // Each error with the index of its file, so that the report can group
    // them by file whatever pass found them.
    std::vector<std::pair<size_t, std::string>> errors;
    std::string currentFile;
    size_t currentFileIndex = 0;
    std::vector<nlohmann::json> documents;
    std::vector<Loaded> loaded;
    std::map<std::string, size_t, std::less<>> loadedByName;
    std::set<std::string, std::less<>> broken;
};

// How a JSON value is named in messages: "a number", "a list", "null".
std::string DescribeJson(const nlohmann::json& json);

// "entry" + "kind" gives "entry.kind"; "" + "kind" gives "kind".
std::string JoinPath(std::string_view path, std::string_view field);

}  // namespace Platform::Assets

/*
 * Turns JSON sources into assets in three passes: it parses the documents and declares their
 * assets by name, then reads the fields of the declared assets, then calls OnLoaded if no error
 * was recorded. Declaring first lets a reference name an asset of a later source. Errors collect
 * in one list, tagged from currentFile and currentFileIndex, which each pass sets before it works
 * on an entry. Run ends either by throwing all the errors together or by handing over the loaded
 * entries.
 */
#include "platform/assets/LoadSession.h"

#include <algorithm>
#include <array>
#include <exception>

#include "platform/assets/AssetLoadException.h"
#include "platform/assets/FieldReader.h"

namespace Platform::Assets {

namespace {

// Declare has dealt with both keys by the time ReadFields runs, so they are reserved there and not
// reported as unknown.
constexpr std::array<std::string_view, 2> AssetKeys{"kind", "name"};

// "doors/red.json" becomes "doors/red". A path that is just ".json" is kept whole, since cutting
// it would leave an empty name.
std::string DefaultName(std::string_view path) {
    constexpr std::string_view extension = ".json";
    if (path.size() > extension.size() && path.ends_with(extension)) path.remove_suffix(extension.size());
    return std::string(path);
}

// The parser's message without its "[json.exception.parse_error.101] "
// prefix: what is left names the line and column.
std::string ParseMessage(const nlohmann::json::exception& error) {
    std::string_view message = error.what();
    if (message.starts_with('[')) {
        size_t end = message.find("] ");
        if (end != std::string_view::npos) message.remove_prefix(end + 2);
    }
    return std::string(message);
}

}  // namespace

// Speaks in the terms of the data and not of the parser: its three number types are all "a number"
// to whoever wrote the file.
std::string DescribeJson(const nlohmann::json& json) {
    switch (json.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "a boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            return "a number";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::array:
            return "a list";
        case nlohmann::json::value_t::object:
            return "an object";
        default:
            return "an unsupported value";
    }
}

// An empty path stands for the document's top object, so its fields appear without a leading dot:
// "name", but "[1].name" for an asset in a list.
std::string JoinPath(std::string_view path, std::string_view field) {
    if (path.empty()) return std::string(field);
    std::string joined;
    joined.reserve(path.size() + 1 + field.size());
    joined.append(path).append(".").append(field);
    return joined;
}

// Earlier errors take index 0 and enter first, so the stable sort in Run keeps them at the head of
// the report. With even one of them Run skips OnLoaded and throws, however well the sources load.
LoadSession::LoadSession(const AssetDatabase& database, std::vector<std::string> earlierErrors) : database(database) {
    for (std::string& error : earlierErrors) errors.emplace_back(0, std::move(error));
}

void LoadSession::Error(std::string_view path, std::string_view message) {
    std::string line = currentFile;
    line.append(": ");
    if (!path.empty()) line.append(path).append(": ");
    line.append(message);
    errors.emplace_back(currentFileIndex, std::move(line));
}

// Looks among this session's assets first, then in the database. Declare refuses a name found in
// either, so the order cannot hide one asset behind another.
LoadSession::Referent LoadSession::FindAsset(std::string_view name) const {
    if (auto found = loadedByName.find(name); found != loadedByName.end()) {
        const Loaded& entry = loaded[found->second];
        return {entry.Value, entry.Kind->Name};
    }
    if (const AssetDatabase::Entry* entry = database.FindEntry(name)) return {entry->Value, entry->Kind};
    return {nullptr, {}, broken.contains(name)};
}

std::vector<LoadSession::Loaded> LoadSession::Run(std::span<const AssetSource> sources, std::string_view shownRoot) {
    // Assets point into their documents until the load ends, so the
    // documents must never move.
    documents.reserve(sources.size());
    for (size_t index = 0; index < sources.size(); ++index) {
        const AssetSource& source = sources[index];
        currentFileIndex = index;
        currentFile = shownRoot.empty() ? source.Path : std::string(shownRoot) + "/" + source.Path;
        nlohmann::json document;
        try {
            // The last two arguments make the parser throw on bad input and skip comments in the
            // data.
            document = nlohmann::json::parse(source.Text, nullptr, true, true);
        } catch (const nlohmann::json::exception& error) {
            Error("", ParseMessage(error));
            continue;
        }
        // Adds at most one document per source, so the space reserved above is enough and the
        // pointers kept by Declare remain valid.
        const nlohmann::json& kept = documents.emplace_back(std::move(document));
        if (kept.is_object()) {
            // Only a document that is a single asset can take its name from the file; the items of
            // a list would all get the same one.
            Declare(kept, "", DefaultName(source.Path));
        } else if (kept.is_array()) {
            for (size_t index = 0; index < kept.size(); ++index) {
                Declare(kept[index], "[" + std::to_string(index) + "]", std::nullopt);
            }
        } else {
            Error("", "expected an asset object or a list of them, got " + DescribeJson(kept));
        }
    }

    // All names are known by now, so references resolve in any order, even in a circle. The asset
    // found may not have had its own fields read yet.
    for (const Loaded& entry : loaded) ReadFields(entry);

    // An asset is told it is loaded only when everything it may look at has
    // been read without error.
    if (errors.empty()) {
        for (const Loaded& entry : loaded) {
            currentFile = entry.File;
            currentFileIndex = entry.FileIndex;
            // The catch is inside the loop, so one failing OnLoaded does not keep the others from
            // running and reporting.
            try {
                entry.Value->OnLoaded();
            } catch (const std::exception& error) {
                Error(entry.Path, "OnLoaded of \"" + entry.Value->Name() + "\" failed: " + error.what());
            }
        }
    }
    if (!errors.empty()) {
        // Errors arrive pass by pass, so a field error of source 0 follows a parse error of source
        // 1. Sorting by index groups them by source again, and stability keeps the order of
        // discovery within each.
        std::stable_sort(errors.begin(), errors.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::string> report;
        report.reserve(errors.size());
        for (auto& [file, error] : errors) report.push_back(std::move(error));
        throw AssetLoadException(std::move(report));
    }
    // From here loadedByName holds positions in a list that has been given away, so FindAsset must
    // not be used after a successful run.
    return std::move(loaded);
}

// Settles the name before the kind, so that an asset with a bad kind can still be remembered as
// broken under its name. Without a usable name it stops at once, as nothing could refer to the
// asset.
void LoadSession::Declare(const nlohmann::json& json, const std::string& path, std::optional<std::string> defaultName) {
    if (!json.is_object()) {
        Error(path, "expected an asset object, got " + DescribeJson(json));
        return;
    }

    std::string name;
    const std::string namePath = JoinPath(path, "name");
    if (auto field = json.find("name"); field != json.end()) {
        if (!field->is_string()) {
            Error(namePath, "expected a string, got " + DescribeJson(*field));
            return;
        }
        name = field->get<std::string>();
        if (name.empty()) {
            Error(namePath, "an asset name must not be empty");
            return;
        }
    } else if (defaultName) {
        name = std::move(*defaultName);
    } else {
        Error(namePath, "missing required field (every asset of a list names itself)");
        return;
    }

    if (auto first = loadedByName.find(name); first != loadedByName.end()) {
        Error(namePath, "duplicate asset name \"" + name + "\" (also in " + loaded[first->second].File + ")");
        return;
    }
    if (const AssetDatabase::Entry* first = database.FindEntry(name)) {
        Error(namePath, "duplicate asset name \"" + name + "\" (also in " + first->File + ")");
        return;
    }

    const std::string kindPath = JoinPath(path, "kind");
    const KindRegistry::Kind* kind = nullptr;
    auto kindField = json.find("kind");
    if (kindField == json.end()) {
        Error(kindPath, "missing required field");
    } else if (!kindField->is_string()) {
        Error(kindPath, "expected a string, got " + DescribeJson(*kindField));
    } else {
        const std::string& kindName = kindField->get_ref<const std::string&>();
        kind = Kinds().Find(kindName);
        if (!kind) {
            std::string message = "unknown kind \"" + kindName + "\"";
            if (std::string_view closest = Kinds().Closest(kindName); !closest.empty()) {
                message += " (did you mean \"" + std::string(closest) + "\"?)";
            }
            Error(kindPath, message);
        } else if (!kind->IsAsset) {
            Error(kindPath, "kind \"" + kindName + "\" is not an asset kind");
            // Clearing the kind skips creation below, so the name ends up among the broken ones.
            kind = nullptr;
        }
    }

    std::shared_ptr<Asset> asset;
    if (kind) {
        try {
            asset = std::dynamic_pointer_cast<Asset>(kind->Create());
        } catch (const std::exception& error) {
            Error(path, "creating a " + kind->Name + " failed: " + error.what());
        }
    }
    if (!asset) {
        // Lets ToObject turn down references to this asset without calling it missing at each
        // place that uses it.
        broken.insert(name);
        return;
    }
    asset->name = name;
    // The size before the push is the position the entry is about to take: with three entries
    // loaded, the name maps to 3. A position stays right when the vector grows, where a pointer
    // would not.
    loadedByName.emplace(std::move(name), loaded.size());
    loaded.push_back({std::move(asset), kind, currentFile, currentFileIndex, path, &json});
}

void LoadSession::ReadFields(const Loaded& entry) {
    currentFile = entry.File;
    currentFileIndex = entry.FileIndex;
    FieldReader reader(*this, *entry.Json, entry.Path, 0, AssetKeys);
    // An exception ends only this asset's reading; it becomes an error at the asset's path and Run
    // goes on with the next entry.
    try {
        entry.Kind->Read(*entry.Value, reader);
        reader.ReportUnknownFields();
    } catch (const std::exception& error) {
        Error(entry.Path, error.what());
    }
}

}  // namespace Platform::Assets

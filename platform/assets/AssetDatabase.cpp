/*
 * Turns JSON sources, from a directory or from memory, into named assets that can be looked up.
 * Each load runs in its own LoadSession, and the assets it returns are stored only after Run has
 * come back, so an exception from it leaves the database as it was. Storage is a list in load
 * order plus a map from name to list index, and lookups by name go through FindEntry.
 */
#include "platform/assets/AssetDatabase.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/assets/AssetLoadException.h"
#include "platform/assets/LoadSession.h"

namespace Platform::Assets {

namespace {

namespace fs = std::filesystem;

}  // namespace

void AssetDatabase::LoadDirectory(const fs::path& root) {
    // Used only in messages: "assets//" is shown as "assets", so joining a file name gives one
    // slash, while a lone "/" stays.
    std::string shownRoot = root.generic_string();
    while (shownRoot.size() > 1 && shownRoot.ends_with('/')) shownRoot.pop_back();

    std::error_code error;
    fs::file_status status = fs::status(root, error);
    if (!fs::exists(status)) throw AssetLoadException({shownRoot + ": asset directory not found"});
    if (!fs::is_directory(status)) throw AssetLoadException({shownRoot + ": not a directory"});

    std::vector<std::string> files;
    // A failed step sets error and ends the loop; the check after it then refuses the whole load
    // instead of accepting a partial list.
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (it->path().extension() == ".json" && it->is_regular_file(typeError)) {
            files.push_back(it->path().lexically_relative(root).generic_string());
        }
    }
    if (error) throw AssetLoadException({shownRoot + ": cannot list the directory: " + error.message()});
    std::sort(files.begin(), files.end());

    std::vector<AssetSource> sources;
    std::vector<std::string> readErrors;
    sources.reserve(files.size());
    for (std::string& file : files) {
        std::ifstream in(root / file, std::ios::binary);
        std::ostringstream text;
        if (in) text << in.rdbuf();
        // An empty file passes this test, because copying nothing marks the text stream as failed
        // and not the input; the session receives empty text.
        if (!in || in.bad()) {
            readErrors.push_back(shownRoot + "/" + file + ": cannot read the file");
            continue;
        }
        sources.push_back({std::move(file), std::move(text).str()});
    }

    // Unreadable files do not stop the load here; their messages go to the session along with the
    // sources that could be read.
    LoadSession session(*this, std::move(readErrors));
    for (LoadSession::Loaded& asset : session.Run(sources, shownRoot)) {
        Add(std::move(asset.Value), asset.Kind->Name, std::move(asset.File));
    }
}

void AssetDatabase::LoadFromString(std::string_view path, std::string_view json) {
    AssetSource source{std::string(path), std::string(json)};
    Load(std::span(&source, 1));
}

void AssetDatabase::Load(std::span<const AssetSource> sources) {
    LoadSession session(*this, {});
    for (LoadSession::Loaded& asset : session.Run(sources, "")) {
        Add(std::move(asset.Value), asset.Kind->Name, std::move(asset.File));
    }
}

void AssetDatabase::Add(std::shared_ptr<Asset> asset, std::string kind, std::string file) {
    // The index is taken before the push, so the first asset gets 0; swapping the two lines would
    // point each name one past its entry.
    byName.emplace(asset->Name(), entries.size());
    entries.push_back({std::move(asset), std::move(kind), std::move(file)});
}

std::string AssetDatabase::FileOf(std::string_view name) const {
    const Entry* entry = FindEntry(name);
    return entry ? entry->File : std::string();
}

// The pointer leads into the entries vector, so it is good only until the next Add, which may
// reallocate.
const AssetDatabase::Entry* AssetDatabase::FindEntry(std::string_view name) const {
    auto found = byName.find(name);
    return found == byName.end() ? nullptr : &entries[found->second];
}

std::shared_ptr<Asset> AssetDatabase::Find(std::string_view name) const {
    const Entry* entry = FindEntry(name);
    return entry ? entry->Value : nullptr;
}

std::string AssetDatabase::MissingMessage(std::string_view name) const {
    return "No asset named \"" + std::string(name) + "\"";
}

// The name must exist, since the entry is used without a null test; Get calls this only after Find
// has succeeded.
std::string AssetDatabase::WrongTypeMessage(std::string_view name, Runtime::TypeId expected) const {
    const Entry* entry = FindEntry(name);
    return "Asset \"" + std::string(name) + "\" is a " + entry->Kind + " (" +
           Runtime::FullNameOf(typeid(*entry->Value)) + "), not a " + expected.FullName();
}

}  // namespace Platform::Assets

/*
 * Builds a ready-to-run content object in one pass: the kinds are registered, the files loaded and
 * checked, and a runner is then made in code and tied to the single entry asset. Runner and entry
 * step are each told of the other before Load returns. A failure at any step throws, so the caller
 * never gets a half-built object.
 */
#include "game_presentation/startup/GameContent.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "game_presentation/startup/ContentCheck.h"
#include "game_presentation/startup/GameAssetKinds.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Bootstrapping {

std::filesystem::path GameContent::DefaultFolder() {
    // A variable that is set but empty counts as unset and leads to the built-in folder.
    if (const char* configured = std::getenv("CRAGWIGHT_ASSETS"); configured != nullptr && *configured != '\0') {
        return configured;
    }
    return CRAGWIGHT_DEFAULT_ASSETS;
}

std::shared_ptr<GameContent> GameContent::Load(const std::filesystem::path& folder,
                                               std::span<const Platform::Assets::AssetSource> extraAssets) {
    std::shared_ptr<GameContent> content(new GameContent());
    content->folder = folder;
    content->assets = std::make_shared<Platform::Assets::AssetDatabase>();
    RegisterGameAssetKinds(content->assets->Kinds(), folder);
    content->assets->LoadDirectory(folder);
    if (!extraAssets.empty()) content->assets->Load(extraAssets);
    ContentCheck::Check(*content->assets).ThrowIfBroken();

    std::vector<std::shared_ptr<BootstrapProject>> entries = content->assets->All<BootstrapProject>();
    // One entry whose step is null fails here too; the message then gives a count of 1.
    if (entries.size() != 1 || !entries.front()->Value) {
        throw Platform::Runtime::InvalidOperationException(
            "The content needs exactly one BootstrapProject asset with its step; it has " +
            std::to_string(entries.size()));
    }
    content->entry = entries.front();
    content->runner = std::make_shared<ProjectBootstrapRunner>();
    content->runner->bootstrapEntry = content->entry;
    for (auto& asset : content->assets->All<ReactiveAssets::ReadOnlyReactiveAsset<>>()) {
        content->runner->ReactiveAssets().push_back(std::move(asset));
    }
    content->entry->Value->SetRunner(content->runner);
    return content;
}

}  // namespace Halvex::Cragwight::Bootstrapping

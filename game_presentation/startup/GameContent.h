#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "game_presentation/startup/ProjectBootstrapRunner.h"
#include "platform/assets/AssetDatabase.h"

namespace Halvex::Cragwight::Bootstrapping {

// The game's content as the program starts it: every asset file below the
// content folder read with every kind of the game, checked against the
// content's consistency rules, and the runner made over it. The runner's
// entry is the content's one BootstrapProject asset, and its list of
// reactive assets is every reactive asset of the content in load order (the
// order of the files, then of the assets in a file).
//
// Errors are reported, never worked around: a file that does not read is
// the database's AssetLoadException (file and field of every error), content
// that breaks a rule is a ContentCheckException (file, field and rule of
// every breach), and a content without exactly one BootstrapProject asset is
// an InvalidOperationException.
class GameContent {
public:
    // The content shipped with the game (the repository's assets/ folder,
    // or CRAGWIGHT_ASSETS in the environment).
    static std::filesystem::path DefaultFolder();

    // Reads the folder, plus more files in the same load.
    static std::shared_ptr<GameContent> Load(const std::filesystem::path& folder,
                                             std::span<const Platform::Assets::AssetSource> extraAssets = {});

    const std::filesystem::path& Folder() const { return folder; }
    Platform::Assets::AssetDatabase& Assets() { return *assets; }
    const std::shared_ptr<ProjectBootstrapRunner>& Runner() const { return runner; }
    const std::shared_ptr<BootstrapProject>& Entry() const { return entry; }

private:
    GameContent() = default;

    std::filesystem::path folder;
    std::shared_ptr<Platform::Assets::AssetDatabase> assets;
    std::shared_ptr<BootstrapProject> entry;
    std::shared_ptr<ProjectBootstrapRunner> runner;
};

}  // namespace Halvex::Cragwight::Bootstrapping

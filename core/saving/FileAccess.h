#pragma once

#include <memory>

#include "platform/engine/persistence/FileSystem.h"

namespace Halvex::Saving {

// The file system a serializer uses: the one it was given, else the current
// engine's (so a test's hooks there reach every serializer), else a plain one.
class FileAccess {
public:
    explicit FileAccess(std::shared_ptr<const Platform::Engine::FileSystem> files = nullptr)
        : files(std::move(files)) {}

    const Platform::Engine::FileSystem& Get() const;

private:
    std::shared_ptr<const Platform::Engine::FileSystem> files;
    Platform::Engine::FileSystem plain;
};

}  // namespace Halvex::Saving

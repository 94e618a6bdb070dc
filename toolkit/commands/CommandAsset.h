#pragma once

#include <memory>

#include "platform/assets/Asset.h"
#include "platform/assets/FieldReader.h"
#include "toolkit/commands/ScriptableCommand.h"

namespace Halvex::ScriptableCommands {

// A command kept as an asset, so that several holders can refer to one.
class CommandAsset final : public Platform::Assets::Asset {
public:
    const std::shared_ptr<ScriptableCommand>& Value() const { return command; }

    void Read(Platform::Assets::FieldReader& reader) override { reader.Read("command", command); }

private:
    std::shared_ptr<ScriptableCommand> command;
};

}  // namespace Halvex::ScriptableCommands

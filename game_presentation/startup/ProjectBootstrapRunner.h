#pragma once

#include <memory>

#include "core/bootstrapping/BootstrapRunner.h"
#include "game_presentation/startup/BootstrapProject.h"

namespace Halvex::Cragwight::Bootstrapping {

// The game's runner: its entry step is the BootstrapProject asset's step.
// The list of reactive assets it builds each run's container from is the
// content's (GameContent fills it in load order).
class ProjectBootstrapRunner final : public Halvex::Bootstrapping::BootstrapRunner {
public:
    std::shared_ptr<BootstrapProject> bootstrapEntry;

    // The base's list, then "bootstrapEntry" (a reference).
    void Read(Platform::Assets::FieldReader& reader) override;

protected:
    // The entry asset's step; NullReferenceException when there is none.
    std::shared_ptr<Halvex::Bootstrapping::IBootstrapper> GetEntryBootstrapper() override;
};

}  // namespace Halvex::Cragwight::Bootstrapping

/*
 * Reads the entry reference after the base's fields and supplies the step behind it as the
 * runner's entry bootstrapper.
 */
#include "game_presentation/startup/ProjectBootstrapRunner.h"

#include "platform/assets/FieldReader.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Bootstrapping {

void ProjectBootstrapRunner::Read(Platform::Assets::FieldReader& reader) {
    BootstrapRunner::Read(reader);
    reader.Read("bootstrapEntry", bootstrapEntry);
}

std::shared_ptr<Halvex::Bootstrapping::IBootstrapper> ProjectBootstrapRunner::GetEntryBootstrapper() {
    // Checked when the step is asked for, not on reading, since GameContent sets the entry in
    // code.
    if (!bootstrapEntry || !bootstrapEntry->Value) {
        throw Platform::Runtime::NullReferenceException("The game's runner has no entry step (bootstrapEntry)");
    }
    return bootstrapEntry->Value;
}

}  // namespace Halvex::Cragwight::Bootstrapping

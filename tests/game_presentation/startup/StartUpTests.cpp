#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/saving/PackedSerializer.h"
#include "game/saving/GameSaveDataController.h"
#include "tests/game_presentation/startup/StartUpHarness.h"

namespace Halvex::Cragwight::Bootstrapping::Testing {
namespace {

TEST(StartUpTest, Smoke) {
    TemporaryFolder data;
    StartUpHarness harness(data.Path());
    const bool complete = harness.StartAndAcceptTerms();
    for (const auto& entry : harness.log->Entries()) std::printf("log: %s\n", entry.Message.c_str());
    EXPECT_TRUE(complete);
    for (const auto& scene : harness.startUp->LoadedScenes()) std::printf("scene %s\n", scene.c_str());
    if (harness.startUp->Runner()->Container()) {
        for (const auto& entry : harness.startUp->Runner()->Container()->Bindings()) {
            std::printf("%s \"%s\"\n", entry.Type.FullName().c_str(), entry.Key.c_str());
        }
    }
}

}  // namespace
}  // namespace Halvex::Cragwight::Bootstrapping::Testing

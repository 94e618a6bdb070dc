/*
 * Checks that a queue asset loaded from JSON starts without a queue, can be given one at run time,
 * and then passes work on to it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/assets/AssetDatabase.h"
#include "tests/platform/tasks/TaskTestSupport.h"
#include "toolkit/action_queues/ActionQueueReactiveAsset.h"
#include "toolkit/action_queues/SequentialActionQueue.h"

namespace Halvex::ActionQueues {
namespace {

class ActionQueueReactiveAssetTest : public ::testing::Test, protected Platform::Tasks::Testing::EngineFixture {};

TEST_F(ActionQueueReactiveAssetTest, ScenesReachTheBoundQueueThroughTheAsset) {
    Platform::Assets::AssetDatabase database;
    // The kinds must be registered before loading, because the JSON names its class by "kind".
    RegisterActionQueueAssetKinds(database.Kinds());
    database.LoadFromString("reactive/PresenterActionQueue.json",
                            R"({"kind": "ActionQueueReactiveAsset", "Id": "PresenterActionQueue"})");
    auto asset = database.Get<ActionQueueReactiveAsset>("reactive/PresenterActionQueue");
    EXPECT_EQ(asset->Value(), nullptr);

    auto queue = std::make_shared<SequentialActionQueue>();
    // From here on, code that holds only the asset reaches this queue.
    asset->SetValue(queue);
    int ran = 0;
    asset->Value()->Enqueue([&] { ++ran; }).Forget();
    Steps(1);
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace Halvex::ActionQueues

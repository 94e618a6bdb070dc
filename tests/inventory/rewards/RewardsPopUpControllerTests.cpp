#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inventory/items/StackableInventoryItem.h"
#include "inventory/rewards/RewardsKinds.h"
#include "inventory/rewards/RewardsPopUpController.h"
#include "inventory/rewards/RewardsPopUpControllerReactiveAsset.h"
#include "platform/assets/AssetDatabase.h"
#include "scenes_ui/scene_management/HalvexSceneManager.h"
#include "scenes_ui/scene_management/NativeEngineSceneLoadingController.h"
#include "scenes_ui/scene_management/PopUpSceneController.h"
#include "scenes_ui/scene_management/PopUpSceneLoader.h"
#include "tests/scenes_ui/scene_management/SceneManagementTestSupport.h"
#include "toolkit/action_queues/SequentialActionQueue.h"

namespace Halvex::Inventory {
namespace {

using Platform::Tasks::Task;

constexpr const char* PopUpName = "s_RewardsPopUp";

std::vector<InventoryItemPtr> Items(int count) {
    std::vector<InventoryItemPtr> items;
    for (int i = 0; i < count; ++i) items.push_back(StackableInventoryItem<std::int32_t>::Make("currency-1", i + 1));
    return items;
}

// Stands in for the pop-up's presenter: reads the controller's title and
// items when its scene comes up.
class RewardsProbe final : public Platform::Engine::Component {
public:
    RewardsProbe(IRewardsPopUpController& controller, std::vector<std::string>& journal)
        : controller(controller), journal(journal) {}

protected:
    void OnEnable() override {
        journal.push_back("shows " + controller.Title().value_or("(no title)") + " with " +
                          std::to_string(controller.Rewards().size()));
    }

private:
    IRewardsPopUpController& controller;
    std::vector<std::string>& journal;
};

// The rewards pop-up as the game wires it: a pop-up scene of the pop-up
// controller, shown by the scene manager, opened through its loader.
struct RewardsPopUpFixture : SceneManagement::Testing::NavigationFixture, ::testing::Test {
    std::shared_ptr<SceneManagement::PopUpSceneController> popUps =
        std::make_shared<SceneManagement::PopUpSceneController>();
    SceneManagement::ScenePtr scene = MakeScene(PopUpName, popUps->GetIsSceneLoaded(PopUpName));
    std::shared_ptr<SceneManagement::HalvexSceneManager> manager;
    std::shared_ptr<RewardsPopUpController> rewards = std::make_shared<RewardsPopUpController>(
        std::make_shared<SceneManagement::PopUpSceneLoader>(popUps, scene, SceneManagement::LoadPopUpMode::Immediate));
    std::vector<Platform::Reactive::DisposablePtr> watches;
    // What the pop-up's scene showed each time it came up.
    std::vector<std::string> presented;

    RewardsPopUpFixture() {
        scenes.RegisterScene(PopUpName, [this](Platform::Engine::SceneBuilder& builder) {
            Platform::Engine::GameObject& root = builder.CreateRoot(std::string(PopUpName) + "/Root");
            root.AddComponent<SceneManagement::SceneRoot>();
            root.AddComponent<SceneManagement::Animations::SceneActiveHandler>();
            root.AddComponent<RewardsProbe>(*rewards, presented);
        });
        popUps->SetUp({}, {{scene, {}}});
        popUps->Initialize();
        manager = std::make_shared<SceneManagement::HalvexSceneManager>(
            std::vector<SceneManagement::ScenePtr>{scene},
            std::make_shared<SceneManagement::NativeEngineSceneLoadingController>(),
            std::make_shared<ActionQueues::SequentialActionQueue>());
        manager->Initialize();
        // Every change of the open flag, with its frame.
        watches.push_back(rewards->IsPopUpOpen()->Subscribe([this](bool open) {
            journal.push_back(std::string(open ? "open" : "closed") + " in frame " +
                              std::to_string(engine.Time().FrameCount()));
        }));
        journal.clear();
    }
    ~RewardsPopUpFixture() override {
        manager->Dispose();
        popUps->Dispose();
    }

    // Runs the action in the update phase of the next frame, as game code
    // does.
    void DuringNextUpdate(std::function<void()> action) {
        auto once = std::make_shared<Platform::Reactive::DisposablePtr>();
        *once = engine.EveryUpdate().Subscribe([once, action] {
            (*once)->Dispose();
            action();
        });
    }
    std::int64_t Frame() const { return engine.Time().FrameCount(); }
};

TEST_F(RewardsPopUpFixture, AShowOpensThePopUpAtTheEndOfItsFrameAndCompletesWhenItIsClosed) {
    Task<void> shown;
    DuringNextUpdate([&] {
        shown = rewards->Show(Items(2), "Daily reward");
        journal.push_back("called in frame " + std::to_string(Frame()));
        EXPECT_FALSE(rewards->IsPopUpOpen()->Value());
    });
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"called in frame 1", "open in frame 1"}));
    Frames(6);
    EXPECT_TRUE(IsLoaded(PopUpName));
    EXPECT_EQ(presented, (std::vector<std::string>{"shows Daily reward with 2"}));
    EXPECT_FALSE(shown.IsCompleted());

    journal.clear();
    rewards->ClosePopUp();
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_FALSE(rewards->IsPopUpOpen()->Value());
    Frames(6);
    EXPECT_FALSE(IsLoaded(PopUpName));
    EXPECT_EQ(engineEvents, (std::vector<std::string>{"+s_RewardsPopUp", "-s_RewardsPopUp"}));
    // The last pop-up's title and items stay.
    EXPECT_EQ(rewards->Title(), "Daily reward");
    EXPECT_EQ(rewards->Rewards().size(), 2u);
    EXPECT_TRUE(Exceptions().empty());
}

TEST_F(RewardsPopUpFixture, ShowsMadeWhileAPopUpIsOpenWaitAndAreShownOneAtATime) {
    Task<void> first, second, third;
    DuringNextUpdate([&] {
        first = rewards->Show(Items(1), "A");
        second = rewards->Show(Items(2), std::nullopt);
        third = rewards->Show(Items(3), "");
    });
    std::vector<std::string> grants;
    auto grant = [&] {
        grants.push_back(rewards->Title().value_or("(null)") + " x" + std::to_string(rewards->Rewards().size()));
    };
    Frames(6);
    grant();
    rewards->ClosePopUp();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(second.IsCompleted());
    Frames(1);  // the waiters test the flag at the next update; one wins
    EXPECT_TRUE(rewards->IsPopUpOpen()->Value());
    grant();
    Frames(5);
    rewards->ClosePopUp();
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FALSE(third.IsCompleted());
    Frames(6);
    grant();
    rewards->ClosePopUp();
    EXPECT_TRUE(third.IsCompleted());
    EXPECT_EQ(journal, (std::vector<std::string>{"open in frame 1", "closed in frame 6", "open in frame 7",
                                                 "closed in frame 12", "open in frame 13", "closed in frame 18"}));
    // A null and an empty title are kept as given.
    EXPECT_EQ(grants, (std::vector<std::string>{"A x1", "(null) x2", " x3"}));
}

// A Show made as the previous one completes requests its scene at the end
// of that frame, after the previous pop-up's close request.
Task<void> ShowTwice(IRewardsPopUpController& rewards, std::vector<std::string>& journal) {
    co_await rewards.Show(Items(1), "first");
    journal.push_back("first closed");
    Task<void> again = rewards.Show(Items(4), "second");
    journal.push_back(std::string("second asked, open: ") + (rewards.IsPopUpOpen()->Value() ? "yes" : "no"));
    co_await again;
    journal.push_back("second closed");
}

TEST_F(RewardsPopUpFixture, AShowMadeAsThePreviousOneCompletesOpensAtTheEndOfThatFrame) {
    Task<void> flow;
    DuringNextUpdate([&] { flow = ShowTwice(*rewards, journal); });
    Frames(6);
    DuringNextUpdate([&] { rewards->ClosePopUp(); });
    Frames(1);
    Frames(12);
    EXPECT_FALSE(flow.IsCompleted());
    EXPECT_EQ(rewards->Title(), "second");
    rewards->ClosePopUp();
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
    // The caller goes on inside ClosePopUp, before the flag falls; the second
    // pop-up opens at the end of that frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"open in frame 1", "first closed", "second asked, open: yes",
                                                 "closed in frame 7", "open in frame 7", "second closed",
                                                 "closed in frame 19"}));
    EXPECT_EQ(rewards->Rewards().size(), 4u);
}

TEST_F(RewardsPopUpFixture, ClosingWithoutAnOpenPopUpDoesNothing) {
    rewards->ClosePopUp();
    Task<void> shown = rewards->Show(Items(1), "A");
    rewards->ClosePopUp();  // not open yet: it opens at the end of the frame
    Frames(6);
    EXPECT_TRUE(rewards->IsPopUpOpen()->Value());
    rewards->ClosePopUp();
    rewards->ClosePopUp();
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_EQ(journal, (std::vector<std::string>{"open in frame 1", "closed in frame 6"}));
}

TEST(RewardsKinds, TheReactiveAssetHoldsTheBoundController) {
    Platform::Assets::AssetDatabase database;
    RegisterRewardsKinds(database.Kinds());
    database.LoadFromString("RewardsPopUp", R"({"kind": "RewardsPopUpControllerReactiveAsset", "Id": ""})");
    EXPECT_EQ(database.Get<RewardsPopUpControllerReactiveAsset>("RewardsPopUp")->Value(), nullptr);
}

}  // namespace
}  // namespace Halvex::Inventory

/*
 * Checks how PageSceneController keeps the current page, the history of visited pages and one flag
 * per page in step. A request switches the flags and the history at once, but listeners hear of
 * the change only when the scene manager next raises an event, so most tests alternate Go or Back
 * with SceneEvent. The scene manager holds no scenes and serves as the source of those events. A
 * pop-up controller is wired in because open pop-ups decide whether the back key may leave a page.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "scenes_ui/scene_management/HalvexSceneManager.h"
#include "scenes_ui/scene_management/NativeEngineSceneLoadingController.h"
#include "scenes_ui/scene_management/PageSceneController.h"
#include "scenes_ui/scene_management/PageSceneLoader.h"
#include "scenes_ui/scene_management/PopUpSceneController.h"
#include "tests/scenes_ui/scene_management/SceneManagementTestSupport.h"
#include "toolkit/action_queues/SequentialActionQueue.h"

namespace Halvex::SceneManagement {
namespace {

using PageSettings = PageSceneController::PageSettings;

// The page controller against a scene manager whose scene events the test
// raises by hand.
struct PageTest : Testing::NavigationFixture, ::testing::Test {
    // Declaration order matters here: pages is built from popUps, and pageEvents subscribes to
    // pages and writes to loaded, so each must come after what it uses.
    std::shared_ptr<PopUpSceneController> popUps = std::make_shared<PopUpSceneController>();
    std::shared_ptr<HalvexSceneManager> manager = std::make_shared<HalvexSceneManager>(
        std::vector<ScenePtr>{}, std::make_shared<NativeEngineSceneLoadingController>(),
        std::make_shared<ActionQueues::SequentialActionQueue>());
    std::shared_ptr<PageSceneController> pages = std::make_shared<PageSceneController>(popUps);
    std::map<std::string, ScenePtr> page;
    std::vector<std::string> loaded;
    Platform::Reactive::DisposablePtr pageEvents = pages->AddOnPageLoaded(
        [this](const ScenePtr& previous, const ScenePtr& next, const std::optional<std::string>& source) {
            // Gives "none>E" for the first page, "E>A" for a plain change and "E>B(menu)" when the
            // request named a source.
            loaded.push_back((previous ? previous->SceneName() : "none") + ">" + next->SceneName() +
                             (source ? "(" + *source + ")" : ""));
        });

    // Pages "E" (the initial one) and the others given, closable by the back
    // gesture unless named in `fixed`; a pop-up "P".
    void Prepare(std::vector<std::string> names, std::vector<std::string> fixed = {}) {
        names.insert(names.begin(), "E");
        PageSceneController::PageList list;
        for (const auto& name : names) {
            // The flag is fetched before SetUp knows the page, so the controller has to create it
            // on demand and keep using that same object later.
            page[name] = MakeScene(name, pages->GetIsSceneLoaded(name));
            bool closable = std::find(fixed.begin(), fixed.end(), name) == fixed.end();
            list.emplace_back(page[name], PageSettings{.CanBeClosedWithBackGesture = closable});
        }
        popUp = MakeScene("P", popUps->GetIsSceneLoaded("P"));
        popUps->SetUp({}, {{popUp, {}}});
        pages->SetUp(list, manager, page["E"]);
        popUps->Initialize();
        pages->Initialize();
    }
    // One test disposes pages itself, so pages has to accept a second Dispose.
    ~PageTest() override {
        pages->Dispose();
        popUps->Dispose();
    }

    void Go(const std::string& name) { pages->RequestPageSceneLoad(page.at(name), std::nullopt); }
    void Back() { pages->RequestGoBack(std::nullopt); }
    // The scene manager reports some scene; the pending page wait ends.
    void SceneEvent() { manager->OnSceneLoaded().Raise(page["E"]); }
    std::vector<std::string> History() const {
        std::vector<std::string> names;
        for (const auto& scene : pages->History()) names.push_back(scene->SceneName());
        return names;
    }
    std::string Current() const { return pages->CurrentScene() ? pages->CurrentScene()->SceneName() : "none"; }

    ScenePtr popUp;
};

TEST_F(PageTest, StartsOnTheInitialPageReportedAtTheFirstSceneEvent) {
    // Asking about a page before any set-up gives a flag that is off, not an error.
    EXPECT_FALSE(pages->GetIsSceneLoaded("A")->Value());
    Prepare({"A"});
    EXPECT_EQ(History(), (std::vector<std::string>{"E"}));
    // The flag is on straight after initialization, while the report still waits for a scene
    // event.
    EXPECT_TRUE(pages->GetIsSceneLoaded("E")->Value());
    EXPECT_TRUE(loaded.empty());
    manager->OnSceneUnloaded().Raise(popUp);  // any scene's event will do
    EXPECT_EQ(loaded, (std::vector<std::string>{"none>E"}));
}

// Going back is a page change like any other: it needs its own scene event and is reported as
// from>to, for example "B>A". The initial page stays at the bottom of the history.
TEST_F(PageTest, ForwardPushesAndBackPopsUntilTheInitialPage) {
    Prepare({"A", "B"});
    SceneEvent();
    Go("A");
    SceneEvent();
    Go("B");
    SceneEvent();
    EXPECT_EQ(History(), (std::vector<std::string>{"E", "A", "B"}));
    Back();
    SceneEvent();
    EXPECT_EQ(Current(), "A");
    EXPECT_EQ(History(), (std::vector<std::string>{"E", "A"}));
    Back();
    SceneEvent();
    EXPECT_EQ(History(), (std::vector<std::string>{"E"}));
    Back();  // targets E, the current page: nothing happens
    EXPECT_FALSE(pages->IsPageWaitPending());
    EXPECT_EQ(Current(), "E");
    EXPECT_EQ(loaded, (std::vector<std::string>{"none>E", "E>A", "A>B", "B>A", "A>E"}));
}

TEST_F(PageTest, ThePageFlagsFollowTheCurrentPage) {
    Prepare({"A"});
    SceneEvent();
    // No scene event follows, which shows that the flags do not wait for one.
    Go("A");
    EXPECT_FALSE(pages->GetIsSceneLoaded("E")->Value());
    EXPECT_TRUE(pages->GetIsSceneLoaded("A")->Value());
    // Compares the pointers, not the values. Scenes hold on to the flag they were built with, so a
    // fresh object per call would leave them watching a flag that nobody changes.
    EXPECT_EQ(pages->GetIsSceneLoaded("A"), pages->GetIsSceneLoaded("A"));
}

// The history goes E, then E A, then E A B. The second visit to A removes its older entry before
// adding the new one, which gives E B A and no duplicates.
TEST_F(PageTest, AVisitedPageMovesToTheTop) {
    Prepare({"A", "B"});
    for (const char* name : {"A", "B", "A"}) {
        // Raised before each Go, it settles the previous change. The last Go stays pending, but
        // the history already includes it.
        SceneEvent();
        Go(name);
    }
    EXPECT_EQ(History(), (std::vector<std::string>{"E", "B", "A"}));
}

TEST_F(PageTest, TheHistoryKeepsTheLatestTwentyPages) {
    std::vector<std::string> names;
    // With the initial page this makes 21 pages, one more than the history holds.
    for (int i = 1; i <= 20; ++i) names.push_back("P" + std::to_string(i));
    Prepare(names);
    for (const auto& name : names) {
        SceneEvent();
        Go(name);
    }
    std::vector<std::string> history = History();
    ASSERT_EQ(history.size(), 20u);
    EXPECT_EQ(history.front(), "P1");  // E, the oldest of 21, was dropped
    EXPECT_EQ(history.back(), "P20");
}

// A pending wait treats requests in three ways: the current page is ignored, going back is
// refused, and another page is accepted after the earlier change has been reported, so listeners
// miss no step.
TEST_F(PageTest, RequestsWhileAPageWaitIsPending) {
    Prepare({"A", "B"});
    SceneEvent();
    Go("A");
    Go("A");  // already current: nothing, the wait goes on
    EXPECT_TRUE(pages->IsPageWaitPending());
    EXPECT_EQ(loaded, (std::vector<std::string>{"none>E"}));
    Back();  // refused while the wait is pending
    EXPECT_EQ(Current(), "A");
    Go("B");  // reports the first change at once, then starts the second
    EXPECT_EQ(loaded, (std::vector<std::string>{"none>E", "E>A"}));
    EXPECT_EQ(Current(), "B");
    SceneEvent();
    EXPECT_EQ(loaded.back(), "A>B");
    EXPECT_FALSE(pages->IsPageWaitPending());
}

TEST_F(PageTest, ALoaderClosesItsPageOnlyWhileItIsCurrent) {
    Prepare({"A", "B"});
    SceneEvent();
    Go("A");
    SceneEvent();
    PageSceneLoader loaderOfB(pages, page["B"]);
    // B is not the current page, so closing it must not send the user away from A.
    loaderOfB.Unload();
    EXPECT_EQ(Current(), "A");
    PageSceneLoader loaderOfA(pages, page["A"]);
    // Closing the current page works as a step back, here to E.
    loaderOfA.Unload();
    EXPECT_EQ(Current(), "E");
    SceneEvent();
    loaderOfB.Load(std::string("menu"));
    SceneEvent();
    EXPECT_EQ(loaded.back(), "E>B(menu)");
}

TEST_F(PageTest, TheBackKeyGoesBackOnlyWithoutPopUpsFromAClosablePage) {
    Prepare({"A", "Fixed"}, {"Fixed"});
    SceneEvent();
    Go("A");
    SceneEvent();
    // P has default settings, which do not let the back gesture close it. It stays open and blocks
    // the page from going back.
    popUps->Load(popUp, LoadPopUpMode::Immediate, std::nullopt);
    PressBack();
    Frames(1);
    EXPECT_EQ(Current(), "A");  // a pop-up is open

    popUps->Unload(popUp);
    PressBack();
    Frames(1);
    EXPECT_EQ(Current(), "E");
    EXPECT_EQ(loaded.back(), "E>A");  // the change back still waits for its scene event
    SceneEvent();
    // The source is kept from the key press until the delayed report.
    EXPECT_EQ(loaded.back(), "A>E(BackGesture)");

    Go("Fixed");
    SceneEvent();
    PressBack();
    Frames(1);
    EXPECT_EQ(Current(), "Fixed");
}

// Pages and pop-ups both react to the same press. If the pages looked only at whether a pop-up is
// open now, they would find none once Q had closed and would leave A as well.
TEST_F(PageTest, OnePressThatClosesTheLastPopUpDoesNotAlsoGoBack) {
    Prepare({"A"});
    SceneEvent();
    Go("A");
    SceneEvent();
    ScenePtr closable = MakeScene("Q", popUps->GetIsSceneLoaded("Q"));
    // Set up again after initialization to add Q, which the back gesture may close.
    popUps->SetUp({},
                  {{popUp, {}}, {closable, PopUpSceneController::PopUpSettings{.CanBeClosedWithBackGesture = true}}});
    popUps->Load(closable, LoadPopUpMode::Immediate, std::nullopt);
    PressBack();
    Frames(1);
    EXPECT_TRUE(popUps->IsEmpty());
    EXPECT_EQ(Current(), "A");
    PressBack();
    Frames(1);
    EXPECT_EQ(Current(), "E");
}

TEST_F(PageTest, DisposeClearsThePagesAndReportsAPendingChange) {
    Prepare({"A"});
    SceneEvent();
    Go("A");
    // The wait for A is still open. Dispose reports it instead of dropping it, then turns the
    // flags off and empties the history.
    pages->Dispose();
    EXPECT_EQ(loaded.back(), "E>A");
    EXPECT_FALSE(pages->GetIsSceneLoaded("A")->Value());
    EXPECT_TRUE(pages->History().empty());
    Go("E");  // not initialized: ignored
    EXPECT_EQ(Current(), "none");
}

}  // namespace
}  // namespace Halvex::SceneManagement

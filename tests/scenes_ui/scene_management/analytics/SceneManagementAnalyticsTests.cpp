/*
 * Checks which analytics events page changes and pop-up requests produce, down to their
 * parameters. Pop-up events follow directly from loading and unloading, while a page change is
 * reported only when the scene manager raises a loaded event. The real controllers run against a
 * recording service, and the elapsed times come from a clock that only the test moves. The
 * controllers are set up before they are initialized, and analytics is initialized last.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/ReactiveProperty.h"
#include "scenes_ui/scene_management/HalvexSceneManager.h"
#include "scenes_ui/scene_management/NativeEngineSceneLoadingController.h"
#include "scenes_ui/scene_management/PageSceneController.h"
#include "scenes_ui/scene_management/PopUpSceneController.h"
#include "scenes_ui/scene_management/analytics/SceneManagementAnalyticsController.h"
#include "tests/scenes_ui/scene_management/SceneManagementTestSupport.h"
#include "tests/services/analytics/RecordingAnalyticsService.h"
#include "toolkit/action_queues/SequentialActionQueue.h"

namespace Halvex::SceneManagement::Analytics {
namespace {

using Halvex::Analytics::IAnalyticsService;
using Halvex::Analytics::Testing::RecordingAnalyticsService;
using Platform::Runtime::DateTimeOffset;
using Platform::Runtime::TimeSpan;

// Pages "E" (initial) and "A" (closable by the back key), pop-ups "P" and
// "Q", against a scene manager whose scene events the test raises by hand;
// the analytics controller reads a clock the test moves.
struct AnalyticsTest : Testing::NavigationFixture, ::testing::Test {
    std::shared_ptr<PopUpSceneController> popUps = std::make_shared<PopUpSceneController>();
    // Gets an empty scene list, so it loads nothing itself and only serves as the source of
    // events.
    std::shared_ptr<HalvexSceneManager> manager = std::make_shared<HalvexSceneManager>(
        std::vector<ScenePtr>{}, std::make_shared<NativeEngineSceneLoadingController>(),
        std::make_shared<ActionQueues::SequentialActionQueue>());
    std::shared_ptr<PageSceneController> pages = std::make_shared<PageSceneController>(popUps);
    std::shared_ptr<RecordingAnalyticsService> service = std::make_shared<RecordingAnalyticsService>();
    std::shared_ptr<Platform::Reactive::ReactiveProperty<std::shared_ptr<IAnalyticsService>>> holder =
        std::make_shared<Platform::Reactive::ReactiveProperty<std::shared_ptr<IAnalyticsService>>>(service);
    // Built from the holder and both controllers, so it must stay declared after them.
    SceneManagementAnalyticsController analytics{holder, popUps, pages};
    DateTimeOffset now = DateTimeOffset(2024, 5, 1, 12, 0, 0, TimeSpan());
    std::map<std::string, ScenePtr> scene;

    AnalyticsTest() {
        // Set before Initialize, so that the first measured interval starts from the test's clock.
        analytics.utcNow = [this] { return now; };
        PageSceneController::PageList list;
        for (const char* name : {"s_E", "s_A"}) {
            // The scene takes its flag from the controller by name, before SetUp has told the
            // controller about the scene.
            scene[name] = MakeScene(name, pages->GetIsSceneLoaded(name));
            list.emplace_back(scene[name], PageSceneController::PageSettings{.CanBeClosedWithBackGesture = true});
        }
        PopUpSceneController::PopUpList popUpList;
        for (const char* name : {"s_P", "s_Q"}) {
            scene[name] = MakeScene(name, popUps->GetIsSceneLoaded(name));
            popUpList.emplace_back(scene[name], PopUpSceneController::PopUpSettings{});
        }
        popUps->SetUp({}, popUpList);
        pages->SetUp(list, manager, scene["s_E"]);
        popUps->Initialize();
        pages->Initialize();
        analytics.Initialize();
    }
    // Stops in the reverse order of initialization, so analytics lets go before the controllers it
    // observes.
    ~AnalyticsTest() override {
        analytics.Dispose();
        pages->Dispose();
        popUps->Dispose();
    }
    // Raises the same scene each time, even when "s_A" was opened: the reported page comes from
    // the page controller, not from the scene in the event.
    void SceneEvent() { manager->OnSceneLoaded().Raise(scene["s_E"]); }
};

TEST_F(AnalyticsTest, PageEventsCarryTheirPagesSourceAndTheTimeSinceTheLastOne) {
    // The clock stood still since Initialize, so the first event reports exactly 2.5 seconds.
    now = now.AddSeconds(2.5);
    SceneEvent();  // the initial page: no page before it
    EXPECT_EQ(service->events.back(), "open_s_E {page_name=s_E, seconds_since_last_page_change=(double)2.500000}");

    // The interval restarts with each page event: this one reports 0.25 seconds, not 2.75.
    now = now.AddSeconds(0.25);
    pages->RequestPageSceneLoad(scene["s_A"], std::nullopt);
    SceneEvent();
    EXPECT_EQ(service->events.back(),
              "open_s_A {from_page_name=s_E, page_name=s_A, seconds_since_last_page_change=(double)0.250000}");

    pages->RequestPageSceneLoad(scene["s_E"], std::string());  // an empty source is none
    SceneEvent();
    EXPECT_EQ(service->events.back(),
              "open_s_E {from_page_name=s_A, page_name=s_E, seconds_since_last_page_change=(double)0.000000}");

    pages->RequestPageSceneLoad(scene["s_A"], std::string("shop_button"));
    SceneEvent();
    // The key is only queued here. The frame lets the page controller go back to "s_E", and the
    // event after it gets the change reported with the source BackGesture.
    PressBack();
    Frames(1);
    SceneEvent();
    // Three events came before, at indexes 0 to 2, so the shop request is at 3 and the back key at
    // 4. Stepping a frame does not move the test's clock, so both report zero seconds.
    EXPECT_EQ(service->events[3],
              "open_s_A {from_page_name=s_E, page_name=s_A, source=shop_button, "
              "seconds_since_last_page_change=(double)0.000000}");
    EXPECT_EQ(service->events[4],
              "open_s_E {from_page_name=s_A, page_name=s_E, source=BackGesture, "
              "seconds_since_last_page_change=(double)0.000000}");
}

TEST_F(AnalyticsTest, PopUpEventsUseTheSingleParameterFormUnlessTheyHaveASource) {
    popUps->Load(scene["s_P"], LoadPopUpMode::Immediate, std::nullopt);
    popUps->Load(scene["s_Q"], LoadPopUpMode::Immediate, std::string("reward"));
    // The source belongs to the opening alone: the close event carries none, although "s_Q" was
    // opened with "reward".
    popUps->Unload(scene["s_Q"]);
    popUps->Unload(scene["s_Q"]);  // in no stack any more: still reported
    EXPECT_EQ(service->events,
              (std::vector<std::string>{"open_s_P popup_name=s_P", "open_s_Q {popup_name=s_Q, source=reward}",
                                        "close_s_Q popup_name=s_Q", "close_s_Q popup_name=s_Q"}));
}

TEST_F(AnalyticsTest, TheServiceIsReadOnceAndDisposeStopsTheReports) {
    // The service was taken from the holder at initialization, so the replacement gets nothing and
    // the first service still records the event.
    holder->SetValue(std::make_shared<RecordingAnalyticsService>());
    popUps->Load(scene["s_P"], LoadPopUpMode::Immediate, std::nullopt);
    EXPECT_EQ(service->events.size(), 1u);
    // Runs again in the fixture's destructor, so Dispose must accept a second call.
    analytics.Dispose();
    popUps->Unload(scene["s_P"]);
    EXPECT_EQ(service->events.size(), 1u);
}

}  // namespace
}  // namespace Halvex::SceneManagement::Analytics

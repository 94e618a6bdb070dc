/*
 * Turns navigation callbacks into analytics events. Initialize takes the service from its holder,
 * starts the page clock and subscribes to both controllers; from then on each callback builds an
 * event name and its parameters and logs them through Service. The page and pop-up handlers share
 * the name string and the parameter vector, so each fills them afresh before logging. Initialize
 * must run before the first event, and Dispose ends the subscriptions until Initialize is called
 * again.
 */
#include "scenes_ui/scene_management/analytics/SceneManagementAnalyticsController.h"

#include <utility>

#include "platform/runtime/Exceptions.h"
#include "scenes_ui/scene_management/PageSceneController.h"
#include "scenes_ui/scene_management/PopUpSceneController.h"

namespace Halvex::SceneManagement::Analytics {

namespace {

Platform::Runtime::ObjectPtr Text(const std::string& value) {
    return std::make_shared<Platform::Runtime::Box<std::string>>(value);
}

// For scenes an event cannot do without. The old page does not pass through here, because it may
// be null.
const std::string& NameOf(const ScenePtr& scene) {
    if (!scene) throw Platform::Runtime::ArgumentNullException("A navigation event without its scene");
    return scene->SceneName();
}

}  // namespace

SceneManagementAnalyticsController::SceneManagementAnalyticsController(
    std::shared_ptr<AnalyticsServiceHolder> analyticsServiceHolder,
    std::shared_ptr<PopUpSceneController> popUpSceneController,
    std::shared_ptr<PageSceneController> pageSceneController)
    : analyticsServiceHolder(std::move(analyticsServiceHolder)),
      popUpSceneController(std::move(popUpSceneController)),
      pageSceneController(std::move(pageSceneController)) {
    // The checks go through this-> because the parameters of the same names hide the members and
    // have already been moved from.
    if (!this->analyticsServiceHolder) throw Platform::Runtime::ArgumentNullException("analyticsServiceHolder");
    if (!this->popUpSceneController) throw Platform::Runtime::ArgumentNullException("popUpSceneController");
    if (!this->pageSceneController) throw Platform::Runtime::ArgumentNullException("pageSceneController");
}

// The subscribed callbacks capture this, so they must be gone before the object is.
SceneManagementAnalyticsController::~SceneManagementAnalyticsController() {
    handlers.Dispose();
}

void SceneManagementAnalyticsController::Initialize() {
    // The first page's time is counted from here. Initialized at 12:00:00, a page loaded at
    // 12:00:05 reports 5 seconds and the next one at 12:00:12 reports 7.
    lastPageChangeTimestamp = utcNow();
    analyticsService = analyticsServiceHolder->Value();
    // Drops the subscriptions of an earlier Initialize, which would otherwise log each event
    // twice.
    handlers.Clear();
    handlers.Add(pageSceneController->AddOnPageLoaded(
        [this](const ScenePtr& oldPage, const ScenePtr& newPage, const std::optional<std::string>& source) {
            OnPageLoaded(oldPage, newPage, source);
        }));
    handlers.Add(popUpSceneController->OnPopUpLoaded().Add(
        [this](ScenePtr popUp, std::optional<std::string> source) { OnPopUpLoaded(popUp, source); }));
    handlers.Add(popUpSceneController->OnPopUpUnloaded().Add([this](ScenePtr popUp) { OnPopUpUnloaded(popUp); }));
}

void SceneManagementAnalyticsController::Dispose() {
    handlers.Clear();
}

// A holder without a service passes Initialize unnoticed; the exception comes with the first event
// to be logged.
Halvex::Analytics::IAnalyticsService& SceneManagementAnalyticsController::Service() const {
    if (!analyticsService) throw Platform::Runtime::NullReferenceException("No analytics service was bound");
    return *analyticsService;
}

void SceneManagementAnalyticsController::OnPageLoaded(const ScenePtr& oldPage, const ScenePtr& newPage,
                                                      const std::optional<std::string>& source) {
    // Resolved first, so a missing page throws before the shared buffers are touched.
    const std::string& pageName = NameOf(newPage);
    parameters.clear();
    // Left out when there is no page to come from. Going from Home to Shop with source "menu" logs
    // open_Shop with from_page_name Home, page_name Shop, source menu and the seconds.
    if (oldPage) parameters.emplace_back("from_page_name", Text(oldPage->SceneName()));
    parameters.emplace_back("page_name", Text(pageName));
    if (source && !source->empty()) parameters.emplace_back("source", Text(*source));
    const double seconds = (utcNow() - lastPageChangeTimestamp).TotalSeconds();
    parameters.emplace_back("seconds_since_last_page_change",
                            std::make_shared<Platform::Runtime::Box<double>>(seconds));
    eventName.assign("open_").append(pageName);
    Service().LogEvent(eventName, parameters);
    // Moved only after logging: if LogEvent throws, the next page's interval still counts from the
    // earlier change.
    lastPageChangeTimestamp = utcNow();
}

void SceneManagementAnalyticsController::OnPopUpLoaded(const ScenePtr& popUp,
                                                       const std::optional<std::string>& source) {
    const std::string& popUpName = NameOf(popUp);
    eventName.assign("open_").append(popUpName);
    // An empty source is treated like none. The event then has a single parameter and takes the
    // short overload, leaving the shared vector alone.
    if (!source || source->empty()) {
        Service().LogEvent(eventName, "popup_name", popUpName);
        return;
    }
    parameters.clear();
    parameters.emplace_back("popup_name", Text(popUpName));
    parameters.emplace_back("source", Text(*source));
    Service().LogEvent(eventName, parameters);
}

// Pop-up events leave lastPageChangeTimestamp as it is, so time spent in a pop-up counts towards
// the page's seconds.
void SceneManagementAnalyticsController::OnPopUpUnloaded(const ScenePtr& popUp) {
    const std::string& popUpName = NameOf(popUp);
    eventName.assign("close_").append(popUpName);
    Service().LogEvent(eventName, "popup_name", popUpName);
}

}  // namespace Halvex::SceneManagement::Analytics

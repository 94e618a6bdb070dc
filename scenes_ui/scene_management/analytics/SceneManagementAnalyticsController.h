#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/lifecycle/IInitializable.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/DateTimeOffset.h"
#include "platform/runtime/IDisposable.h"
#include "scenes_ui/scene_management/IScene.h"
#include "services/analytics/IAnalyticsService.h"

// Navigation analytics:
// - Navigation analytics (`halvex_scenes_ui_navigation_analytics`,
//   `Halvex::SceneManagement::Analytics`): `SceneManagementAnalyticsController`
//   reuses one parameter vector and one event-name string. Its `utcNow` is
//   replaceable for tests.

namespace Halvex::SceneManagement {
class PageSceneController;
class PopUpSceneController;
}  // namespace Halvex::SceneManagement

namespace Halvex::SceneManagement::Analytics {

// Reports every page change and every pop-up opening and closing as one
// analytics event named "open_" or "close_" followed by the scene's name.
// A ready service for a start-up step to bind with the two controllers.
class SceneManagementAnalyticsController final : public IInitializable, public Platform::Runtime::IDisposable {
public:
    using AnalyticsServiceHolder =
        Platform::Reactive::IReadOnlyReactiveProperty<std::shared_ptr<Halvex::Analytics::IAnalyticsService>>;

    SceneManagementAnalyticsController(std::shared_ptr<AnalyticsServiceHolder> analyticsServiceHolder,
                                       std::shared_ptr<PopUpSceneController> popUpSceneController,
                                       std::shared_ptr<PageSceneController> pageSceneController);
    SceneManagementAnalyticsController(const SceneManagementAnalyticsController&) = delete;
    SceneManagementAnalyticsController& operator=(const SceneManagementAnalyticsController&) = delete;
    ~SceneManagementAnalyticsController() override;

    // Reads the service once and starts listening.
    void Initialize() override;
    // Stops listening.
    void Dispose() override;

    // The UTC clock; tests replace it.
    std::function<Platform::Runtime::DateTimeOffset()> utcNow = [] {
        return Platform::Runtime::DateTimeOffset::UtcNow();
    };

private:
    void OnPageLoaded(const ScenePtr& oldPage, const ScenePtr& newPage, const std::optional<std::string>& source);
    void OnPopUpLoaded(const ScenePtr& popUp, const std::optional<std::string>& source);
    void OnPopUpUnloaded(const ScenePtr& popUp);
    Halvex::Analytics::IAnalyticsService& Service() const;

    std::shared_ptr<AnalyticsServiceHolder> analyticsServiceHolder;
    std::shared_ptr<PopUpSceneController> popUpSceneController;
    std::shared_ptr<PageSceneController> pageSceneController;
    // Reused for every event with several parameters: cleared, never shrunk.
    Halvex::Analytics::AnalyticsParameters parameters;
    Platform::Runtime::DateTimeOffset lastPageChangeTimestamp;
    std::shared_ptr<Halvex::Analytics::IAnalyticsService> analyticsService;
    Platform::Reactive::CompositeDisposable handlers;
    // The event name, built in place.
    std::string eventName;
};

}  // namespace Halvex::SceneManagement::Analytics

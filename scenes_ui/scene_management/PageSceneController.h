#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/lifecycle/IInitializable.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/IDisposable.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "scenes_ui/scene_management/IPageSceneController.h"

namespace Halvex::SceneManagement {

class HalvexSceneManager;
class PopUpSceneController;

// Owns the current page and the history of visited pages (a stack of
// distinct pages, at most 20), hands out one ShouldBeLoaded flag per page
// (true only for the current one), goes back on request and on the back key,
// and reports every completed page change. The scene manager does the
// loading at the end of the frame.
class PageSceneController final : public IPageSceneController,
                                  public IInitializable,
                                  public Platform::Runtime::IDisposable,
                                  public std::enable_shared_from_this<PageSceneController> {
public:
    static constexpr std::size_t MaxHistory = 20;

    // Given with designated initializers: PageSettings{.CanBeClosedWithBackGesture = true}.
    struct PageSettings {
        bool CanBeClosedWithBackGesture = false;
    };
    using PageList = std::vector<std::pair<ScenePtr, PageSettings>>;

    explicit PageSceneController(std::shared_ptr<PopUpSceneController> popUpSceneController);

    void SetUp(PageList pages, std::shared_ptr<HalvexSceneManager> sceneManager, ScenePtr initialScene);

    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> GetIsSceneLoaded(const std::string& sceneName) override;
    Platform::Reactive::DisposablePtr AddOnPageLoaded(PageLoadedHandler handler) override {
        return onPageLoaded.Add(std::move(handler));
    }
    void RequestPageSceneLoad(const ScenePtr& scene, const std::optional<std::string>& source) override;
    void RequestGoBack(const std::optional<std::string>& source) override;

    void Initialize() override;
    void Dispose() override;

    bool IsControlledByThis(const ScenePtr& scene) const;

    // Oldest first.
    const std::vector<ScenePtr>& History() const { return sceneHistory; }
    ScenePtr CurrentScene() const { return currentScene->Value(); }
    bool IsPageWaitPending() const { return sceneLoadTask.has_value(); }

private:
    // Going back takes the page being left out of the history.
    enum class PreviousPage : bool { StaysInHistory, LeavesHistory };
    Platform::Tasks::Task<void> ChangePage(ScenePtr scene, PreviousPage previousPage,
                                           std::optional<std::string> source);
    void SetCurrent(ScenePtr scene);
    void OnSceneEvent();
    void OnBackKey();
    const PageSettings* SettingsOf(const ScenePtr& scene) const;

    std::shared_ptr<PopUpSceneController> popUpSceneController;
    std::vector<ScenePtr> sceneHistory;
    std::unordered_map<std::string, std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>>> isSceneLoaded;
    std::vector<std::string> flagOrder;
    std::optional<Platform::Tasks::TaskCompletionSource<>> sceneLoadTask;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<ScenePtr>> currentScene;
    ScenePtr initialScene;
    std::shared_ptr<HalvexSceneManager> sceneManager;
    bool isInitialized = false;
    Platform::Reactive::Event<const ScenePtr&, const ScenePtr&, const std::optional<std::string>&> onPageLoaded;
    PageList pages;
    Platform::Reactive::CompositeDisposable subscriptions;
    Platform::Reactive::CompositeDisposable sceneEvents;
};

}  // namespace Halvex::SceneManagement

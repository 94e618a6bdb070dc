/*
 * Changes the current page and keeps the history for going back. Page and back requests both end
 * in ChangePage, which updates the history, switches the ShouldBeLoaded flags and waits in
 * sceneLoadTask for the scene manager's next load or unload event before it raises onPageLoaded. A
 * new page request cuts that wait short, while a back request is ignored during it. SetUp must
 * come before Initialize, which uses its scene manager and initial page to start listening and
 * request the first page.
 */
#include "scenes_ui/scene_management/PageSceneController.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"
#include "scenes_ui/scene_management/BackKey.h"
#include "scenes_ui/scene_management/HalvexSceneManager.h"
#include "scenes_ui/scene_management/PopUpSceneController.h"

namespace Halvex::SceneManagement {

using Platform::Tasks::Task;
using Platform::Tasks::TaskCompletionSource;

PageSceneController::PageSceneController(std::shared_ptr<PopUpSceneController> popUpSceneController)
    : popUpSceneController(std::move(popUpSceneController)),
      currentScene(std::make_shared<Platform::Reactive::ReactiveProperty<ScenePtr>>(nullptr)) {
    if (!this->popUpSceneController) throw Platform::Runtime::ArgumentNullException("popUpSceneController");
}

void PageSceneController::SetUp(PageList pageList, std::shared_ptr<HalvexSceneManager> manager, ScenePtr initial) {
    if (!manager) throw Platform::Runtime::ArgumentNullException("sceneManager");
    pages = std::move(pageList);
    sceneManager = std::move(manager);
    initialScene = std::move(initial);
    if (!initialScene || SettingsOf(initialScene) == nullptr) {
        throw Platform::Runtime::ArgumentException("The initial page '" +
                                                   (initialScene ? initialScene->SceneName() : std::string("none")) +
                                                   "' is not one of the bound pages");
    }
    subscriptions.Clear();
    isInitialized = false;
}

Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> PageSceneController::GetIsSceneLoaded(
    const std::string& sceneName) {
    if (auto found = isSceneLoaded.find(sceneName); found != isSceneLoaded.end()) return found->second;
    const ScenePtr& current = currentScene->Value();
    // A flag created late starts true when its page is already current.
    auto flag = std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(current != nullptr &&
                                                                             current->SceneName() == sceneName);
    isSceneLoaded.emplace(sceneName, flag);
    flagOrder.push_back(sceneName);
    return flag;
}

void PageSceneController::SetCurrent(ScenePtr scene) {
    // Set before the flags, so a flag first requested by an observer starts with the new page's
    // value.
    currentScene->SetValue(std::move(scene));
    const ScenePtr current = currentScene->Value();
    // By index: a flag's observers may ask for new flags.
    for (std::size_t i = 0; i < flagOrder.size(); ++i) {
        std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> flag = isSceneLoaded[flagOrder[i]];
        flag->SetValue(current != nullptr && current->SceneName() == flagOrder[i]);
    }
}

// Pages are matched by pointer. The result points into pages and is valid until SetUp replaces the
// list.
const PageSceneController::PageSettings* PageSceneController::SettingsOf(const ScenePtr& scene) const {
    for (const auto& [page, settings] : pages) {
        if (page == scene) return &settings;
    }
    return nullptr;
}

bool PageSceneController::IsControlledByThis(const ScenePtr& scene) const {
    return SettingsOf(scene) != nullptr;
}

void PageSceneController::RequestPageSceneLoad(const ScenePtr& scene, const std::optional<std::string>& source) {
    if (scene == currentScene->Value()) return;
    // The pending change reports itself at once, before this one starts.
    if (sceneLoadTask) sceneLoadTask->TrySetCanceled();
    ChangePage(scene, PreviousPage::StaysInHistory, source).Forget();
}

void PageSceneController::RequestGoBack(const std::optional<std::string>& source) {
    if (sceneLoadTask) return;
    // With pages A, B, C in the history the index is 3 - 2 = 1, so the target is B; with fewer
    // than two entries it is the initial page.
    ScenePtr target = isInitialized && sceneHistory.size() > 1 ? sceneHistory[sceneHistory.size() - 2] : initialScene;
    ChangePage(std::move(target), PreviousPage::LeavesHistory, source).Forget();
}

Task<void> PageSceneController::ChangePage(ScenePtr scene, PreviousPage previousPage,
                                           std::optional<std::string> source) {
    auto self = shared_from_this();
    if (!isInitialized || scene == currentScene->Value()) co_return;

    // Going back from C to B turns A, B, C into A, C, B here; once B is current, C is removed
    // below and A, B is left.
    std::erase(sceneHistory, scene);
    sceneHistory.push_back(scene);
    if (sceneHistory.size() > MaxHistory) sceneHistory.erase(sceneHistory.begin());

    ScenePtr previous = currentScene->Value();
    SetCurrent(scene);
    if (previousPage == PreviousPage::LeavesHistory) {
        if (auto found = std::find(sceneHistory.begin(), sceneHistory.end(), previous); found != sceneHistory.end())
            sceneHistory.erase(found);
    }

    TaskCompletionSource<> wait;
    sceneLoadTask = wait;
    try {
        // Cancellation counts as an end of the wait, so a replaced change still raises
        // onPageLoaded.
        co_await wait.Task();
    } catch (const Platform::Runtime::OperationCanceledException&) {
    }

    // Only its own wait: a handler of the event may already have started the
    // next change, whose wait must stay.
    auto release = [&] {
        if (sceneLoadTask && *sceneLoadTask == wait) sceneLoadTask.reset();
    };
    try {
        onPageLoaded.Raise(previous, scene, source);
    } catch (...) {
        // Without this a throwing handler would leave sceneLoadTask set, and RequestGoBack would
        // keep ignoring requests.
        release();
        throw;
    }
    release();
}

void PageSceneController::OnSceneEvent() {
    if (sceneLoadTask) sceneLoadTask->TrySetResult();
}

void PageSceneController::Initialize() {
    std::weak_ptr<PageSceneController> weak = weak_from_this();
    auto onEvent = [weak](const ScenePtr&) {
        if (auto self = weak.lock()) self->OnSceneEvent();
    };
    sceneEvents.Add(sceneManager->OnSceneLoaded().Add(onEvent));
    sceneEvents.Add(sceneManager->OnSceneUnloaded().Add(onEvent));
    // Must be true before the request, since ChangePage does nothing until then.
    isInitialized = true;
    RequestPageSceneLoad(initialScene, std::nullopt);
    subscriptions.Add(ListenToBackKey(Platform::Engine::Engine::RequireCurrent(), [weak] {
        if (auto self = weak.lock()) self->OnBackKey();
    }));
}

void PageSceneController::OnBackKey() {
    // When the press has just closed the last pop-up, IsEmpty is already true; the second test
    // keeps that press from also changing the page.
    if (!popUpSceneController->IsEmpty() || popUpSceneController->ClosedByBackKeyThisFrame()) return;
    const PageSettings* settings = SettingsOf(currentScene->Value());
    if (settings == nullptr || !settings->CanBeClosedWithBackGesture) return;
    RequestGoBack(std::string("BackGesture"));
}

void PageSceneController::Dispose() {
    if (!isInitialized) return;
    sceneEvents.Clear();
    subscriptions.Clear();
    // Cleared before the flags change, so a page request from one of their observers changes
    // nothing in ChangePage.
    isInitialized = false;
    sceneHistory.clear();
    // Turns every page flag false, so a scene manager still listening unloads the page.
    SetCurrent(nullptr);
    if (sceneLoadTask) sceneLoadTask->TrySetCanceled();
    sceneLoadTask.reset();
}

}  // namespace Halvex::SceneManagement

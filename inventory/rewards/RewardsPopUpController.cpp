/*
 * Runs each Show as a coroutine over a shared State. isPopUpOpen is the gate that makes Shows take
 * turns, and completionSource is what ClosePopUp uses to release the Show whose pop-up is open. A
 * Show passes the gate, publishes its title and items, loads the scene and then sleeps until that
 * release.
 */
#include "inventory/rewards/RewardsPopUpController.h"

#include <utility>

#include "platform/runtime/Exceptions.h"
#include "platform/tasks/Waits.h"

namespace Halvex::Inventory {

using Platform::Engine::FramePhase;

RewardsPopUpController::RewardsPopUpController(std::shared_ptr<SceneManagement::ISceneLoader> sceneLoader) {
    if (!sceneLoader) throw Platform::Runtime::ArgumentNullException("sceneLoader");
    state->sceneLoader = std::move(sceneLoader);
}

RewardsPopUpController::~RewardsPopUpController() {
    state->completionSource.reset();
}

Platform::Tasks::Task<void> RewardsPopUpController::Show(std::vector<InventoryItemPtr> rewards,
                                                         std::optional<std::string> title) {
    return ShowWith(state, state->sceneLoader, std::move(rewards), std::move(title));
}

Platform::Tasks::Task<void> RewardsPopUpController::ShowWith(std::shared_ptr<State> state,
                                                             std::shared_ptr<SceneManagement::ISceneLoader> sceneLoader,
                                                             std::vector<InventoryItemPtr> rewards,
                                                             std::optional<std::string> title) {
    co_await Platform::Tasks::Yield(FramePhase::LastPostLateUpdate);
    // Waiters released in the same update each test the flag again, so only
    // the first of them opens its pop-up.
    while (state->isPopUpOpen->Value()) {
        Platform::Tasks::Task<void> closed =
            Platform::Tasks::WaitWhile([state] { return state->isPopUpOpen->Value(); }, FramePhase::Update);
        co_await closed;
    }
    state->isPopUpOpen->SetValue(true);
    state->completionSource.emplace();
    // The task is taken now because ClosePopUp empties completionSource, possibly before the wait
    // below is reached.
    Platform::Tasks::Task<void> closed = state->completionSource->Task();
    // Stored before the load, since the pop-up reads both when its scene comes up.
    state->title = std::move(title);
    state->rewards = std::move(rewards);
    SceneManagement::SceneLoaderExtensions::Load(*sceneLoader);
    state->lastSceneLoader = std::move(sceneLoader);
    co_await closed;
}

void RewardsPopUpController::ClosePopUp() {
    if (!state->completionSource) return;
    // Taken out first, so a ClosePopUp made by the awaiter while it goes on
    // finds no pop-up to close.
    Platform::Tasks::TaskCompletionSource<void> completion = *std::exchange(state->completionSource, std::nullopt);
    // The awaiter goes on in here while isPopUpOpen is still true; the flag drops only after
    // Unload is called, so a queued Show cannot load its scene ahead of that.
    completion.SetResult();
    if (state->lastSceneLoader) state->lastSceneLoader->Unload();
    state->isPopUpOpen->SetValue(false);
}

}  // namespace Halvex::Inventory

/*
 * Turns per-layer stacks of pop-ups into flags that say which pop-ups and backgrounds should be
 * loaded. Load, Unload and the back key change a stack and raise an event, and RecomputeFlags then
 * writes the answer of ShowRule into the flags that GetIsSceneLoaded handed out, so the events run
 * before the flags change. Flags may be requested before SetUp, but a pop-up must be registered
 * there before it can be loaded or unloaded.
 */
#include "scenes_ui/scene_management/PopUpSceneController.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"
#include "scenes_ui/scene_management/BackKey.h"

namespace Halvex::SceneManagement {

void PopUpSceneController::SetUp(const std::vector<ScenePtr>& backgrounds, const PopUpList& popUpList) {
    backgroundScenes.clear();
    for (const auto& scene : backgrounds) backgroundScenes.insert(scene->SceneName());
    popUps.clear();
    for (const auto& [scene, settings] : popUpList) popUps.insert_or_assign(scene->SceneName(), settings);
    // Set before the flags are recomputed, because an observer that asks for a new flag during
    // that pass must get the real rule and not the initial false.
    isSetUp = true;
    RecomputeFlags();
}

Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> PopUpSceneController::GetIsSceneLoaded(
    const std::string& sceneName) {
    if (auto found = isSceneLoaded.find(sceneName); found != isSceneLoaded.end()) return found->second;
    auto flag = std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(isSetUp && ShowRule(sceneName));
    isSceneLoaded.emplace(sceneName, flag);
    flagOrder.push_back(sceneName);
    return flag;
}

const PopUpSceneController::PopUpSettings& PopUpSceneController::SettingsOf(const ScenePtr& scene) const {
    auto found = popUps.find(scene->SceneName());
    if (found == popUps.end())
        throw Platform::Runtime::KeyNotFoundException("The given key '" + scene->SceneName() +
                                                      "' was not present in the dictionary.");
    return found->second;
}

PopUpSceneController::Stack& PopUpSceneController::StackFor(int layer) {
    for (auto& [key, stack] : popUpStacksByLayer) {
        if (key == layer) return stack;
    }
    // Creates the layer on first use, so queries go through FindStack instead, which leaves the
    // list of layers as it is.
    return popUpStacksByLayer.emplace_back(layer, Stack()).second;
}

const PopUpSceneController::Stack* PopUpSceneController::FindStack(int layer) const {
    for (const auto& [key, stack] : popUpStacksByLayer) {
        if (key == layer) return &stack;
    }
    return nullptr;
}

void PopUpSceneController::Load(const ScenePtr& scene, LoadPopUpMode mode, const std::optional<std::string>& source) {
    const PopUpSettings& settings = SettingsOf(scene);
    if (mode != LoadPopUpMode::Immediate && mode != LoadPopUpMode::Delayed) {
        throw Platform::Runtime::ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. (Parameter 'mode')\nActual value was " +
            std::to_string(static_cast<int>(mode)) + ".");
    }
    Stack& stack = StackFor(settings.Layer);
    if (mode == LoadPopUpMode::Immediate) {
        stack.push_front(scene);
    } else {
        // A delayed pop-up goes in front of the first one with a strictly lower priority. With
        // priorities 5, 3, 1 from the front, a new 3 gives 5, 3, 3, 1, so equal priorities keep
        // their order of arrival. A new 9 would go to the front and be shown at once.
        auto before = std::find_if(stack.begin(), stack.end(), [&](const ScenePtr& queued) {
            return SettingsOf(queued).LoadPriority < settings.LoadPriority;
        });
        stack.insert(before, scene);
    }
    onPopUpLoaded.Raise(scene, source);
    RecomputeFlags();
}

void PopUpSceneController::Unload(const ScenePtr& scene) {
    Stack& stack = StackFor(SettingsOf(scene).Layer);
    // Compares pointers, not names, and removes one entry, the one nearest the front.
    if (auto found = std::find(stack.begin(), stack.end(), scene); found != stack.end()) stack.erase(found);
    onPopUpUnloaded.Raise(scene);
    RecomputeFlags();
}

void PopUpSceneController::UnloadLayer(Stack& stack) {
    if (stack.empty()) return;
    // The events see the stack as it was; the list is cleared afterwards.
    std::vector<ScenePtr> leaving(stack.begin(), stack.end());
    // Walks the copy, since a handler may load or unload on this same layer and change the list
    // during the loop.
    for (const auto& scene : leaving) onPopUpUnloaded.Raise(scene);
    stack.clear();
    RecomputeFlags();
}

void PopUpSceneController::UnloadAll(int layer) {
    for (auto& [key, stack] : popUpStacksByLayer) {
        if (key == layer) UnloadLayer(stack);
    }
}

void PopUpSceneController::UnloadAll() {
    // Layers that the events add are reached as well.
    for (auto& entry : popUpStacksByLayer) UnloadLayer(entry.second);
    RecomputeFlags();
}

bool PopUpSceneController::IsEmpty() const {
    return std::all_of(popUpStacksByLayer.begin(), popUpStacksByLayer.end(),
                       [](const auto& layer) { return layer.second.empty(); });
}

bool PopUpSceneController::IsEmpty(int layer) const {
    const Stack* stack = FindStack(layer);
    return stack == nullptr || stack->empty();
}

// The background rule is tested first and counts the pop-ups of all layers, negative ones
// included. A name registered as neither kind gives false, so its flag can be requested without
// harm.
bool PopUpSceneController::ShowRule(const std::string& sceneName) const {
    if (backgroundScenes.contains(sceneName)) return !IsEmpty();
    auto settings = popUps.find(sceneName);
    if (settings == popUps.end()) return false;
    const Stack* stack = FindStack(settings->second.Layer);
    return stack != nullptr && !stack->empty() && stack->front()->SceneName() == sceneName;
}

void PopUpSceneController::RecomputeFlags() {
    // By index: a flag's observers may ask for new flags.
    for (std::size_t i = 0; i < flagOrder.size(); ++i) {
        std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> flag = isSceneLoaded[flagOrder[i]];
        flag->SetValue(ShowRule(flagOrder[i]));
    }
}

void PopUpSceneController::Initialize() {
    backKeyListener = ListenToBackKey(Platform::Engine::Engine::RequireCurrent(), [this] { OnBackKey(); });
}

void PopUpSceneController::OnBackKey() {
    std::vector<int> layers;
    for (const auto& [layer, stack] : popUpStacksByLayer) {
        if (layer >= 0) layers.push_back(layer);
    }
    // Sorting through reverse iterators gives descending order: layers 0, 20, 10 are tried as 20,
    // 10, 0. Negative layers were left out above, so the back key does not reach them.
    std::sort(layers.rbegin(), layers.rend());
    for (int layer : layers) {
        const Stack* stack = FindStack(layer);
        if (stack->empty()) continue;
        // A copy, because Unload erases the list node and still needs the scene afterwards for its
        // event.
        ScenePtr front = stack->front();
        // A front pop-up that refuses the gesture does not use up the key press; the next lower
        // layer gets its turn.
        if (!SettingsOf(front).CanBeClosedWithBackGesture) continue;
        // Recorded before Unload, so that handlers of the unload event already see the press as
        // used.
        backKeyCloseFrame = Platform::Engine::Engine::RequireCurrent().Time().FrameCount();
        Unload(front);
        return;
    }
}

bool PopUpSceneController::ClosedByBackKeyThisFrame() const {
    const auto* engine = Platform::Engine::Engine::Current();
    return engine != nullptr && backKeyCloseFrame == engine->Time().FrameCount();
}

void PopUpSceneController::Dispose() {
    // The listener's callback holds a bare pointer to this controller, so it has to end before the
    // controller does. It is null if Initialize never ran.
    if (backKeyListener) backKeyListener->Dispose();
    backKeyListener = nullptr;
    popUpStacksByLayer.clear();
}

std::vector<std::string> PopUpSceneController::StackOf(int layer) const {
    std::vector<std::string> names;
    if (const Stack* stack = FindStack(layer)) {
        for (const auto& scene : *stack) names.push_back(scene->SceneName());
    }
    return names;
}

}  // namespace Halvex::SceneManagement

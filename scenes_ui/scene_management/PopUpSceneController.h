#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/lifecycle/IInitializable.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/IDisposable.h"
#include "scenes_ui/scene_management/IScene.h"
#include "scenes_ui/scene_management/ISceneController.h"
#include "scenes_ui/scene_management/LoadPopUpMode.h"

namespace Halvex::SceneManagement {

// Pop-ups over the current page: one stack per integer layer, of which only
// the front pop-up is shown, and background scenes shown while any pop-up is
// in any stack. It loads nothing itself: it keeps one ShouldBeLoaded flag
// per pop-up and background, which the scene manager follows. The back key
// closes the front pop-up of the highest layer whose front pop-up allows it.
class PopUpSceneController final : public ISceneController,
                                   public IInitializable,
                                   public Platform::Runtime::IDisposable {
public:
    // Given with designated initializers, in this order:
    //     PopUpSettings{.CanBeClosedWithBackGesture = true, .Layer = 20}
    // (the order of the former constructor's arguments, so that a positional
    // PopUpSettings(closable, priority, layer) keeps its meaning).
    struct PopUpSettings {
        bool CanBeClosedWithBackGesture = false;
        int LoadPriority = 0;
        int Layer = 0;
    };
    using PopUpList = std::vector<std::pair<ScenePtr, PopUpSettings>>;

    PopUpSceneController() = default;

    // Stores the background names and the pop-ups (by scene name), then
    // recomputes every flag.
    void SetUp(const std::vector<ScenePtr>& backgroundScenes, const PopUpList& popUps);

    // The flag of the name, made on first request; false until SetUp.
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> GetIsSceneLoaded(const std::string& sceneName) override;

    // KeyNotFoundException for a scene that is not a registered pop-up;
    // ArgumentOutOfRangeException for a mode outside the enumeration. Both
    // before any change.
    void Load(const ScenePtr& scene, LoadPopUpMode mode, const std::optional<std::string>& source);
    void Unload(const ScenePtr& scene);
    void UnloadAll();
    void UnloadAll(int layer);

    bool IsEmpty() const;
    bool IsEmpty(int layer) const;

    // Starts the back-key listener.
    void Initialize() override;
    // Ends the listener and drops every layer without events or flag changes.
    void Dispose() override;

    // When a pop-up is added to a stack.
    Platform::Reactive::Event<ScenePtr, std::optional<std::string>>& OnPopUpLoaded() { return onPopUpLoaded; }
    // When a pop-up is removed from a stack (also one that was in none).
    Platform::Reactive::Event<ScenePtr>& OnPopUpUnloaded() { return onPopUpUnloaded; }

    // Whether the back key closed a pop-up in the current frame: one press
    // does one thing, so the page controller, which hears the key after this
    // controller, leaves that press alone.
    bool ClosedByBackKeyThisFrame() const;

    // The stack of a layer, front first (empty for a layer never used).
    std::vector<std::string> StackOf(int layer) const;

private:
    using Stack = std::list<ScenePtr>;

    const PopUpSettings& SettingsOf(const ScenePtr& scene) const;
    Stack& StackFor(int layer);
    const Stack* FindStack(int layer) const;
    bool ShowRule(const std::string& sceneName) const;
    void RecomputeFlags();
    void UnloadLayer(Stack& stack);
    void OnBackKey();

    std::unordered_set<std::string> backgroundScenes;
    std::unordered_map<std::string, PopUpSettings> popUps;
    // Layers in the order of their first use. A list, so that a stack stays
    // where it is while an unload event opens a pop-up on a new layer.
    std::list<std::pair<int, Stack>> popUpStacksByLayer;
    std::unordered_map<std::string, std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>>> isSceneLoaded;
    std::vector<std::string> flagOrder;
    bool isSetUp = false;
    Platform::Reactive::Event<ScenePtr, std::optional<std::string>> onPopUpLoaded;
    Platform::Reactive::Event<ScenePtr> onPopUpUnloaded;
    Platform::Reactive::DisposablePtr backKeyListener;
    std::int64_t backKeyCloseFrame = -1;
};

}  // namespace Halvex::SceneManagement

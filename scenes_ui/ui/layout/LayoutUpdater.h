#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/LayoutGroup.h"

namespace Halvex::UI {

// Turns its layout groups and content-size fitters on for one frame and
// off again, so a static layout is computed once and costs nothing after.
// Runs on enable, on start and whenever asked.
class LayoutUpdater : public Platform::Engine::Component {
public:
    std::vector<Platform::Engine::Handle<Platform::Engine::LayoutGroup>> layoutGroups;
    std::vector<Platform::Engine::Handle<Platform::Engine::ContentSizeFitter>> contentSizeFitters;

    // Does nothing on an object inactive in the scene.
    void UpdateLayout();

protected:
    void OnEnable() override { UpdateLayout(); }
    void Start() override { UpdateLayout(); }

private:
    Platform::Engine::Routine Run();
    void SetAllEnabled(bool enabled);

    Platform::Engine::RoutineHandle routine;
};

}  // namespace Halvex::UI

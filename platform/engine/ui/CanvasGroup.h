#pragma once

#include "platform/engine/Component.h"

namespace Platform::Engine {

// Settings for every graphic and selectable below it: an alpha multiplied
// into theirs, whether selectables take input (`interactable`), and whether
// its graphics are hit by the pointer at all (`blocksRaycasts`; when false
// the pointer goes through to what lies beneath). Groups multiply and
// combine down the tree unless a group ignores its parent groups. A disabled
// group has no effect.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace Platform::Engine

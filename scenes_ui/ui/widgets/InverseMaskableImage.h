#pragma once

#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Material.h"

namespace Halvex::UI {

// An image drawn only outside the masks that would otherwise clip it: it
// renders with a copy of its material whose "_StencilComp" is NotEqual (6).
// The copy is made once per material and reused, so drawing allocates
// nothing; after changing the assigned material in place, call
// SetMaterialDirty to take a fresh copy.
class InverseMaskableImage : public Platform::Engine::Image {
public:
    static constexpr int StencilNotEqual = static_cast<int>(Platform::Engine::StencilCompare::NotEqual);

    Platform::Engine::MaterialPtr GetMaterialForRendering() const override;
    void SetMaterialDirty() { inverted = nullptr; }

private:
    mutable Platform::Engine::MaterialPtr invertedFrom;
    mutable Platform::Engine::MaterialPtr inverted;
};

}  // namespace Halvex::UI

#pragma once

#include "platform/engine/ui/GridLayoutGroup.h"

// Centred grids:
// - `CenterAlignedGridLayoutGroup` mirrors a right-hand or lower start corner
//   of the last line within that line's own cells, so the aligned block
//   stays inside the grid.

namespace Halvex::UI {

// A grid whose last, possibly incomplete line along the start axis is
// aligned by the child alignment as a block of its own (seven children in
// three centred columns: rows of 3, 3 and 1, the single one centred under
// the others). Every other child sits where the engine's grid puts it.
class CenterAlignedGridLayoutGroup : public Platform::Engine::GridLayoutGroup {
public:
    void SetLayoutVertical() override;
};

}  // namespace Halvex::UI

#pragma once

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Shapes.h"

// Shading steps the sprites share, so every body in the game is lit the
// same way: from the top left.
namespace Halvex::Cragwight::Tools::Artgen::Drawing {

// A body in three tones: the base, a lit rim at the top left and a shaded
// rim at the bottom right, `rim` pixels wide.
void Shaded(Canvas& canvas, const Shape& shape, Rgba dark, Rgba base, Rgba light, float rim = 2);
// A small white glint, the sparkle of anything shiny.
void Glint(Canvas& canvas, float x, float y, float size);
// The bold outline every sprite gets last.
void Outlined(Canvas& canvas, float thickness = 1.5f);
// A faceted gem: a hexagon-ish crystal with a lit and a shaded half.
void Crystal(Canvas& canvas, float cx, float cy, float width, float height, Rgba dark, Rgba base, Rgba light);

}  // namespace Halvex::Cragwight::Tools::Artgen::Drawing

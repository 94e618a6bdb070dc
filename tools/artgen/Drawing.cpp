/*
 * Builds the shared shading steps by layering fills of whole shapes: a base colour first, then
 * parts cut from the same shape in darker and lighter tones, so callers must paint in
 * back-to-front order and outline after their fills.
 */
#include "tools/artgen/Drawing.h"

#include "tools/artgen/Palette.h"

namespace Halvex::Cragwight::Tools::Artgen::Drawing {

using namespace Shapes;

void Shaded(Canvas& canvas, const Shape& shape, Rgba dark, Rgba base, Rgba light, float rim) {
    canvas.Fill(shape, base);
    // The shape minus a copy moved up and left leaves a strip along the bottom right. The next
    // line does the opposite, and where the two strips meet the light one wins.
    canvas.Fill(Subtract(shape, Offset(shape, -rim, -rim)), dark);
    canvas.Fill(Subtract(shape, Offset(shape, rim, rim)), light);
}

void Glint(Canvas& canvas, float x, float y, float size) {
    canvas.Fill(Star(x, y, 4, size, size * 0.3f), Palette::White);
}

void Outlined(Canvas& canvas, float thickness) {
    canvas.Outline(thickness, Palette::Outline);
}

// The widest point is 0.35 of the half height above the centre. For an 18 by 18 gem at (12, 12)
// the shoulders are at y 8.85 and the tip at y 21.
void Crystal(Canvas& canvas, float cx, float cy, float width, float height, Rgba dark, Rgba base, Rgba light) {
    float w = width / 2, h = height / 2;
    Shape body = Polygon({{cx - w, cy - h * 0.35f},
                          {cx - w * 0.45f, cy - h},
                          {cx + w * 0.45f, cy - h},
                          {cx + w, cy - h * 0.35f},
                          {cx, cy + h}});
    canvas.Fill(body, base);
    canvas.Fill(Intersect(body, Polygon({{cx, cy - h}, {cx + w, cy - h}, {cx + w, cy + h}, {cx, cy + h}})), dark);
    // Painted last because the bright top facet spans both the base half and the dark half.
    canvas.Fill(Polygon({{cx - w * 0.45f, cy - h},
                         {cx + w * 0.45f, cy - h},
                         {cx + w * 0.2f, cy - h * 0.35f},
                         {cx - w * 0.2f, cy - h * 0.35f}}),
                light);
}

}  // namespace Halvex::Cragwight::Tools::Artgen::Drawing

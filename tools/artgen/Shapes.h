#pragma once

#include <cstdint>
#include <vector>

#include "tools/artgen/Canvas.h"

// The shapes sprites are made of. Coordinates are pixels from the top-left
// corner, y downward; a shape holds a point on its edge when the point is
// inside or on the boundary.
namespace Halvex::Cragwight::Tools::Artgen::Shapes {

struct Point {
    float x = 0;
    float y = 0;
};

Shape Circle(float cx, float cy, float radius);
Shape Ellipse(float cx, float cy, float rx, float ry);
Shape Rect(float x0, float y0, float x1, float y1);
Shape RoundRect(float x0, float y0, float x1, float y1, float radius);
// A segment with round ends, `radius` thick on each side.
Shape Capsule(float x0, float y0, float x1, float y1, float radius);
// Even-odd filled polygon.
Shape Polygon(std::vector<Point> points);
// A regular star or polygon: `points` tips at `outer`, notches at `inner`
// (inner == outer gives a regular polygon), the first tip at `angle` degrees
// from straight up, clockwise.
Shape Star(float cx, float cy, int points, float outer, float inner, float angle = 0);
// The ring between two radii.
Shape Ring(float cx, float cy, float outer, float inner);

Shape Union(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
// The shape moved by (dx, dy).
Shape Offset(Shape shape, float dx, float dy);

// A repeatable value in [0, 1) for integer coordinates and a seed: texture
// speckles that are the same on every run.
float Noise(int x, int y, std::uint32_t seed);
// Pixels (x, y) where Noise(x, y, seed) < density, as a shape.
Shape Speckles(float x0, float y0, float x1, float y1, float density, std::uint32_t seed);

}  // namespace Halvex::Cragwight::Tools::Artgen::Shapes

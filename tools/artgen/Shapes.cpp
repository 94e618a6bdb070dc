/*
 * Builds shapes as functions that answer whether a point is inside, so nothing here touches
 * pixels. The basic shapes capture their numbers by value, while the combining functions take
 * whole shapes and move them into a new closure, so a finished shape owns all it needs and can
 * outlive its parts. Star reduces to Polygon, and Ring to two circles and Subtract. Speckles asks
 * Noise for a value per pixel cell, which keeps textures repeatable.
 */
#include "tools/artgen/Shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Halvex::Cragwight::Tools::Artgen::Shapes {

namespace {
constexpr float Pi = 3.14159265358979f;
}

Shape Circle(float cx, float cy, float radius) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius; };
}

Shape Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        // Scales each axis by its radius so the test becomes one against a unit circle; both radii
        // must be non-zero.
        float u = (x - cx) / rx, v = (y - cy) / ry;
        return u * u + v * v <= 1;
    };
}

Shape Rect(float x0, float y0, float x1, float y1) {
    return [=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
}

Shape RoundRect(float x0, float y0, float x1, float y1, float radius) {
    return [=](float x, float y) {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        // Finds the nearest point of the inner rectangle whose corners are the arc centres. Along
        // the straight sides only one axis differs, so only the corners get cut. The radius must
        // not exceed half of either side, because std::clamp needs its low bound no greater than
        // its high one.
        float cx = std::clamp(x, x0 + radius, x1 - radius), cy = std::clamp(y, y0 + radius, y1 - radius);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
    };
}

Shape Capsule(float x0, float y0, float x1, float y1, float radius) {
    return [=](float x, float y) {
        float dx = x1 - x0, dy = y1 - y0;
        float length = dx * dx + dy * dy;
        // t is how far along the segment the nearest point lies, held to 0..1 so the ends come out
        // round. `length` is the squared length; when both ends coincide it is 0, and t = 0 makes
        // the capsule a circle.
        float t = length > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / length, 0.0f, 1.0f) : 0;
        float px = x0 + dx * t - x, py = y0 + dy * t - y;
        return px * px + py * py <= radius * radius;
    };
}

Shape Polygon(std::vector<Point> points) {
    return [points = std::move(points)](float x, float y) {
        bool inside = false;
        // j trails i by one and starts at the last point, which closes the outline. With no points
        // the loop never runs and the shape is empty.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point& a = points[i];
            const Point& b = points[j];
            // Counts edges crossed by a ray going right from the point; each crossing flips
            // `inside`. The first test also rejects horizontal edges, so the division never sees a
            // zero height.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside;
    };
}

Shape Star(float cx, float cy, int points, float outer, float inner, float angle) {
    std::vector<Point> corners;
    // A star alternates tips and notches, so 5 points give 10 corners 36 degrees apart, even
    // indices at `outer`. Equal radii need only one corner per point.
    int count = inner == outer ? points : points * 2;
    for (int i = 0; i < count; ++i) {
        float radius = (inner == outer || i % 2 == 0) ? outer : inner;
        float a = (angle + 360.0f * static_cast<float>(i) / static_cast<float>(count)) * Pi / 180.0f;
        // Sine for x and minus cosine for y put angle 0 straight up and turn clockwise, since y
        // grows downward.
        corners.push_back({cx + radius * std::sin(a), cy - radius * std::cos(a)});
    }
    return Polygon(std::move(corners));
}

Shape Ring(float cx, float cy, float outer, float inner) {
    return Subtract(Circle(cx, cy, outer), Circle(cx, cy, inner));
}

Shape Union(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) || b(x, y); };
}

Shape Intersect(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) && b(x, y); };
}

Shape Subtract(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) && !b(x, y); };
}

Shape Offset(Shape shape, float dx, float dy) {
    // Moves the shape by shifting the queried point the opposite way.
    return [shape = std::move(shape), dx, dy](float x, float y) { return shape(x - dx, y - dy); };
}

float Noise(int x, int y, std::uint32_t seed) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    // The hash relies on unsigned arithmetic wrapping; signed integers would overflow here.
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Keeps 24 bits, which a float holds exactly, so the largest result is 16777215 / 16777216 and
    // never rounds up to 1.
    return static_cast<float>(h & 0xFFFFFFu) / 16777216.0f;
}

Shape Speckles(float x0, float y0, float x1, float y1, float density, std::uint32_t seed) {
    return [=](float x, float y) {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        // Floor rather than a plain cast, which would round -0.5 to 0 and merge two cells. All
        // points within one pixel get the same answer, so a speckle fills its whole pixel.
        return Noise(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), seed) < density;
    };
}

}  // namespace Halvex::Cragwight::Tools::Artgen::Shapes

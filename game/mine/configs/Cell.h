#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/ui/Vector2.h"

namespace Platform::Assets {
class FieldReader;
}

namespace Halvex::Cragwight::Mine {

// A cell of the mine: x grows to the right, y upward; the surface cell, where
// workers start and deliver, is (0, 0) and rock rows lie below it. One world
// unit is one cell. Also the form of authored integer pairs (sizes, offsets,
// count ranges): {"x": 5, "y": 4}, both required.
struct Cell {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr Cell() = default;
    constexpr Cell(std::int32_t x, std::int32_t y) : x(x), y(y) {}

    friend constexpr bool operator==(Cell a, Cell b) = default;
    friend constexpr Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }

    // "(x, y)" in decimal.
    std::string ToString() const;
    void Read(Platform::Assets::FieldReader& reader);
};

// The world point at the cell's centre.
constexpr Platform::Engine::Vector2 WorldOf(Cell cell) {
    return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

// The four neighbours in the order the mine walks them: up, down, left, right.
inline constexpr Cell MineNeighbourOffsets[4] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

struct CellHash {
    std::size_t operator()(Cell cell) const noexcept {
        const std::uint64_t packed =
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.x)) << 32) | static_cast<std::uint32_t>(cell.y);
        return std::hash<std::uint64_t>{}(packed);
    }
};

}  // namespace Halvex::Cragwight::Mine

template <>
struct std::hash<Halvex::Cragwight::Mine::Cell> : Halvex::Cragwight::Mine::CellHash {};

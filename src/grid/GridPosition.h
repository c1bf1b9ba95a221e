#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

// A cell of the island: x to the right, y up on the map. Also a direction between cells.
struct GridPosition {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const GridPosition&, const GridPosition&) = default;
    friend auto operator<=>(const GridPosition&, const GridPosition&) = default;
    friend GridPosition operator+(GridPosition a_A, GridPosition a_B) {
        return {a_A.x + a_B.x, a_A.y + a_B.y};
    }
    friend GridPosition operator-(GridPosition a_A, GridPosition a_B) {
        return {a_A.x - a_B.x, a_A.y - a_B.y};
    }
    GridPosition operator-() const { return {-x, -y}; }
};

namespace Direction {
inline constexpr GridPosition kNone{0, 0};
inline constexpr GridPosition kUp{0, 1};
inline constexpr GridPosition kRight{1, 0};
inline constexpr GridPosition kDown{0, -1};
inline constexpr GridPosition kLeft{-1, 0};
// Neighbours are always listed in this order, the diagonals after the four sides.
inline constexpr std::array<GridPosition, 4> kSides{kUp, kRight, kDown, kLeft};
inline constexpr std::array<GridPosition, 8> kSidesAndDiagonals{kUp,
                                                                kRight,
                                                                kDown,
                                                                kLeft,
                                                                GridPosition{1, 1},
                                                                GridPosition{1, -1},
                                                                GridPosition{-1, -1},
                                                                GridPosition{-1, 1}};
}  // namespace Direction

// One quarter turn clockwise seen from above.
constexpr GridPosition RotateClockwise(GridPosition a_Offset) {
    return {a_Offset.y, -a_Offset.x};
}

// Any number of quarter turns, negative ones counter-clockwise.
constexpr GridPosition RotateClockwise(GridPosition a_Offset, int a_QuarterTurns) {
    for (int i = 0; i < ((a_QuarterTurns % 4) + 4) % 4; ++i) {
        a_Offset = RotateClockwise(a_Offset);
    }
    return a_Offset;
}

template <>
struct std::hash<GridPosition> {
    std::size_t operator()(const GridPosition& a_Position) const noexcept {
        const auto high = static_cast<std::uint64_t>(static_cast<std::uint32_t>(a_Position.x));
        const auto low = static_cast<std::uint64_t>(static_cast<std::uint32_t>(a_Position.y));
        return std::hash<std::uint64_t>{}((high << 32) | low);
    }
};

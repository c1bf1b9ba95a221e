#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace grid_detail {

// Cell arithmetic wraps at the ends of the 32-bit range instead of overflowing: a cell that far
// out is off every island anyway, and the sum must never be undefined.
constexpr std::int32_t Wrap(std::uint32_t a_Value) {
    return static_cast<std::int32_t>(a_Value);
}
constexpr std::uint32_t Bits(std::int32_t a_Value) {
    return static_cast<std::uint32_t>(a_Value);
}

}  // namespace grid_detail

// A cell of the island: x to the right, y up on the map. Also a direction between cells.
struct GridPosition {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const GridPosition&, const GridPosition&) = default;
    friend auto operator<=>(const GridPosition&, const GridPosition&) = default;
    friend constexpr GridPosition operator+(GridPosition a_A, GridPosition a_B) {
        using namespace grid_detail;
        return {Wrap(Bits(a_A.x) + Bits(a_B.x)), Wrap(Bits(a_A.y) + Bits(a_B.y))};
    }
    friend constexpr GridPosition operator-(GridPosition a_A, GridPosition a_B) {
        using namespace grid_detail;
        return {Wrap(Bits(a_A.x) - Bits(a_B.x)), Wrap(Bits(a_A.y) - Bits(a_B.y))};
    }
    constexpr GridPosition operator-() const { return GridPosition{} - *this; }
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
    return {a_Offset.y, (-GridPosition{a_Offset.x, 0}).x};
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

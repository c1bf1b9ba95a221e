#pragma once

#include <compare>
#include <cstdint>

// A cell of the island: x to the right, y up on the map.
struct GridPosition {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const GridPosition&, const GridPosition&) = default;
    friend auto operator<=>(const GridPosition&, const GridPosition&) = default;
    friend GridPosition operator+(GridPosition a_A, GridPosition a_B) {
        return {a_A.x + a_B.x, a_A.y + a_B.y};
    }
};

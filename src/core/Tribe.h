#pragma once

#include <cstdint>

// The family a tile belongs to. Lookups match the exact value; All is not a wildcard there.
enum class Tribe : std::int32_t {
    None = 0,
    Archery = 1,
    Arcane = 2,
    Fire = 3,
    Ice = 4,
    Nature = 5,
    All = 6,
};

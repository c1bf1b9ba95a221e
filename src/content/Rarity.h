/*
 * Grades rarity on a five-step scale.
 */
#pragma once

#include <cstdint>

/* Explicit numbers stay fixed if the names are reordered. */
enum class Rarity : std::int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4 };

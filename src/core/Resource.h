#pragma once

#include <cstdint>

// The goods a run counts. The values are stored in save files, so they never change.
enum class Resource : std::int32_t {
    Coins = 0,
    Lives = 1,
    // Coins paid at every turn start; derived from the coins, so it is recomputed on every change.
    Income = 2,
    MaxLives = 3,
    Bridges = 4,
    // Completed waves: the wave being played is Wave + 1.
    Wave = 5,
    Mana = 6,
    MaxMana = 7,
    MaxIncome = 8,
    FreeNextTiles = 9,
    Bombs = 10,
};

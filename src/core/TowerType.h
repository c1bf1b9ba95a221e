#pragma once

#include <cstdint>

// The kind of a tower, the key of its run values. Stored in save files. Tower tiles name it as
// their own type (TileTower::Type).
enum class TowerType : std::int32_t {
    None = 0,
    Arrow = 1,
    Sniper = 2,
    Boulder = 3,
    Cluster = 4,
    Fireblast = 5,
    Cannon = 6,
    Ornate = 7,
    Ring = 8,
    Legacy = 9,
    Scaffold = 10,
    Mortar = 11,
    Dart = 12,
    Petal = 13,
    Orb = 14,
    Ballista = 15,
    Moat = 16,
    Geysir = 17,
};

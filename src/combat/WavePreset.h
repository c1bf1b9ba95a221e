#pragma once

#include <vector>

#include "combat/EnemyPreset.h"

// What one lane sends in the coming wave, in spawn order.
struct WavePreset {
    std::vector<EnemyPreset> m_EnemyPresets;
};

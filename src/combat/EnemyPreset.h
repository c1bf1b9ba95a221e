#pragma once

#include <string>

class Enemy;

// One enemy of a composed wave, before it is spawned.
struct EnemyPreset {
    const Enemy* m_EnemyTemplate = nullptr;
    std::string m_EnemyTemplateName;
    // Rolled when the wave is composed; the spawned enemy drops coins when it lies below its
    // chance.
    float m_CoinDropRoll = 0.0f;
};

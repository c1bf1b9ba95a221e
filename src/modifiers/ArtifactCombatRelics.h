#pragma once

#include "modifiers/ArtifactRelic.h"

// Hurts the first enemies of every wave as they spawn, by a share of their health.
class ArtifactDealDamageToSpawningEnemies : public ArtifactRelic {
public:
    PLATFORM_OBJECT(ArtifactDealDamageToSpawningEnemies)
    explicit ArtifactDealDamageToSpawningEnemies(const Artifact& a_Record);

    float m_DamagePercentage;
    int m_NumEnemiesPerWave;
    // Run state, not saved: spawns so far in this wave.
    int m_EnemiesSpawnedCounter = 0;

    void OnBeginWave() override;
    void OnEnemySpawned(Enemy& a_Enemy) override;
};

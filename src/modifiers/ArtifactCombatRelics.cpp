/*
 * Counts the spawns of a wave and damages those within the limit; OnBeginWave has to run before
 * the first spawn, or the previous wave's count carries over.
 */
#include "modifiers/ArtifactCombatRelics.h"

#include "combat/Enemy.h"

ArtifactDealDamageToSpawningEnemies::ArtifactDealDamageToSpawningEnemies(const Artifact& a_Record)
    : ArtifactRelic(a_Record),
      m_DamagePercentage(a_Record.m_DamagePercentage),
      m_NumEnemiesPerWave(a_Record.m_NumEnemiesPerWave) {}

void ArtifactDealDamageToSpawningEnemies::OnBeginWave() {
    m_EnemiesSpawnedCounter = 0;
}

void ArtifactDealDamageToSpawningEnemies::OnEnemySpawned(Enemy& a_Enemy) {
    m_EnemiesSpawnedCounter += 1;
    // Counted before the test, so a limit of 3 hurts spawns 1 to 3.
    if (m_EnemiesSpawnedCounter <= m_NumEnemiesPerWave) {
        a_Enemy.TakeDamage(a_Enemy.m_HealthCurrent * m_DamagePercentage);
    }
}

/*
 * Adds at most one enemy a call until the wave manager holds a_Size, and does nothing until the
 * run has lanes and enemy templates.
 */
#include "app/Crowd.h"

#include <vector>

#include "combat/Enemy.h"
#include "combat/WaveManager.h"
#include "content/ContentManager.h"
#include "core/StatsManager.h"
#include "grid/GridManager.h"
#include "grid/Path.h"

void KeepCrowd(std::size_t a_Size) {
    if (!GridManager::HasInstance() || !ContentManager::HasInstance()) {
        return;
    }
    const std::vector<Path*> paths = GridManager::Instance().GetPaths();
    const std::vector<const Enemy*>& enemies = ContentManager::Instance().m_EnemyTemplates;
    if (paths.empty() || enemies.empty()) {
        return;
    }
    // Set again on every call, so the count cannot run down while the crowd is kept.
    StatsManager::Instance().m_Stats.m_InvincibleForWaves = 99;
    WaveManager& waves = WaveManager::Instance();
    const std::size_t count = waves.GetEnemies().size();
    if (count < a_Size) {
        EnemyPreset preset;
        // The count walks through templates and lanes in turn: with 3 templates and 2 lanes, the
        // enemy made at count 4 takes template 1 and lane 0.
        preset.m_EnemyTemplate = enemies[count % enemies.size()];
        Enemy& enemy = waves.CreateEnemy(preset, *paths[count % paths.size()], 0.0f);
        enemy.m_HealthMax = 1.0e6f;
        enemy.m_HealthCurrent = enemy.m_HealthMax;
    }
}

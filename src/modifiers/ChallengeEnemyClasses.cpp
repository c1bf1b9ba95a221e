/*
 * Changes enemies as they spawn, or spawns another when one dies. Each hook works on the enemy it
 * is given, using the challenge's own parameters, and keeps no state between calls.
 */
#include "modifiers/ChallengeEnemyClasses.h"

#include "combat/Enemy.h"
#include "combat/EnemyClasses.h"
#include "combat/EnemyPreset.h"
#include "combat/WaveManager.h"
#include "content/CustomRandom.h"
#include "grid/Path.h"

void ChallengeBuffRaiderShield::OnEnemySpawned(Enemy& a_Enemy) {
    // Only armour can absorb hits; a raider made without it has none to add to.
    if (a_Enemy.m_Type != Enemy::Type::Raider) {
        return;
    }
    if (auto* armored = dynamic_cast<EnemyArmored*>(&a_Enemy)) {
        armored->m_Armor += m_AddedHits;
    }
}

void ChallengeIncreaseEnemyHealth::OnEnemySpawned(Enemy& a_Enemy) {
    a_Enemy.AddHealthPercentage(m_Percentage);
}

void ChallengeIncreaseEnemyRegen::OnEnemySpawned(Enemy& a_Enemy) {
    // This replaces the enemy's own regeneration, whereas the walk speed challenge adds to the
    // base value.
    a_Enemy.m_HealthRegeneration = m_Regeneration;
}

void ChallengeIncreaseEnemyWalkSpeed::OnEnemySpawned(Enemy& a_Enemy) {
    a_Enemy.ChangeBaseWalkSpeed(a_Enemy.m_BaseWalkSpeed + m_WalkSpeedIncrease);
}

void ChallengeSpawnEnemiesOnDeath::OnEnemyKilled(Enemy& a_Enemy) {
    Path* path = a_Enemy.m_Path.Get();
    // Enemies of the template's own type spawn nothing on death, otherwise each spawned enemy
    // would bring another without end.
    if (!m_EnemyTemplate || !path || a_Enemy.m_Type == m_EnemyTemplate->m_Type) {
        return;
    }
    EnemyPreset preset;
    preset.m_EnemyTemplate = m_EnemyTemplate;
    preset.m_EnemyTemplateName = m_EnemyTemplate->GetName();
    preset.m_CoinDropRoll = Custom::Random::Range(0.0f, 1.0f);
    WaveManager::Instance().CreateEnemyFromEnemy(preset, *path, a_Enemy);
}

/*
 * Applies rewards that need no search of the grid: abilities, invincibility, blueprints, stat and
 * tower buffs, and swaps in the upcoming tile stack. Each Collect runs the base booking and then
 * changes state held by a service or manager, mostly from its template fields. Where a template or
 * a tower's stats are missing, just the booking is done.
 */
#include <cstddef>

#include "content/ContentManager.h"
#include "content/IEnumerableExtensions.h"
#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/StatsManager.h"
#include "modifiers/Ability.h"
#include "modifiers/RewardClasses.h"

void RewardActionAbility::Collect() {
    Reward::Collect();
    if (m_Ability) {
        RunServices::Get().m_Modifiers->EquipAbility(*m_Ability);
    }
}

std::string RewardActionAbility::GetRewardDescription() const {
    return m_Ability ? m_Ability->m_Description : Reward::GetRewardDescription();
}

void RewardActionBecomeInvincible::Collect() {
    Reward::Collect();
    RunServices::Get().GetGame().AddInvincibilityForWaves(1);
}

void RewardActionBlueprint::Collect() {
    Reward::Collect();
    const std::vector<const Blueprint*>& templates =
        ContentManager::Instance().m_BlueprintTemplates;
    if (templates.empty()) {
        return;
    }
    for (int i = 0; i < m_NumBlueprints; ++i) {
        // Each round draws from the full list, so the same blueprint can come up more than once; a
        // null entry uses up its round.
        if (const Blueprint* blueprint = IEnumerableExtensions::GetRandomElement(templates)) {
            RunServices::Get().m_Grid->CreateBlueprint(*blueprint);
        }
    }
}

void RewardActionBuffStat::Collect() {
    Reward::Collect();
    StatsManager::Instance().m_Stats.ApplyBuff(m_Stats);
    // The buff may have changed the next-tile cost.
    RunServices::Get().GetScreen().UpdateRerollCost();
}

void RewardActionBuffStatAddResource::Collect() {
    // This runs the base booking too, so calling Reward::Collect here as well would book the
    // reward twice.
    RewardActionBuffStat::Collect();
    for (const ResourceStack& stack : m_ResourceStacks) {
        ResourceManager::Instance().AddResource(stack.m_Resource, stack.m_Amount, true, false);
    }
}

void RewardActionBuffTower::Collect() {
    Reward::Collect();
    if (TowerStats* stats = StatsManager::Instance().GetTowerStatsByTowerType(m_TowerType)) {
        // The additions stack: collecting twice with 2 added damage gives 4.
        stats->m_Damage += m_AddedDamage;
        stats->m_NumAttackTargets += m_AddedAttackTargets;
    }
}

void RewardActionBuffTribe::Collect() {
    Reward::Collect();
    StatsManager::Instance().AddTribeBuff(m_TribeBuff);
}

void RewardActionReplaceHandTiles::Collect() {
    Reward::Collect();
    for (std::size_t k = 0; k < m_TileGroupTemplates.size(); ++k) {
        // With an offset of 1 and three templates, stack indices 1, 2 and 3 are replaced.
        ContentManager::Instance().ReplaceTileGroupInUpcomingStackAtIndex(
            static_cast<int>(k) + m_IndexOffset, m_TileGroupTemplates[k]);
    }
}

void RewardActionReplaceProjectileGlobal::Collect() {
    Reward::Collect();
    if (TowerStats* stats = StatsManager::Instance().GetTowerStatsByTowerType(m_TowerType)) {
        stats->m_Projectile = m_ProjectileTemplate;
    }
}

void RewardActionSetHandSize::Collect() {
    Reward::Collect();
    // Overwrites the size, so a hand of 5 also becomes 3.
    StatsManager::Instance().m_Stats.m_NumHandCards = kNumHandCards;
    RunServices::Get().GetScreen().RefreshHand();
}

/*
 * Holds the run's record, supplies its built-in values and looks entries up by tower type or
 * tribe. Both lists are plain vectors searched from the front, so the add and replace methods look
 * for an existing entry first and append only when there is none. That keeps one entry per key,
 * provided the list had no duplicates before. Rewards and content both work on this one m_Stats.
 */
#include "core/StatsManager.h"

#include <algorithm>
#include <utility>

namespace {

TowerStats MakeTowerStats(TowerType a_Type, float a_Damage, float a_AttakCooldown,
                          int a_NumAttackTargets) {
    // m_Projectile and m_Range stay null: the built-in values name no templates.
    TowerStats stats;
    stats.m_Type = a_Type;
    stats.m_Damage = a_Damage;
    stats.m_AttakCooldown = a_AttakCooldown;
    stats.m_NumAttackTargets = a_NumAttackTargets;
    return stats;
}

}  // namespace

StatsManager::StatsManager() : m_Stats(GetDefaultStartStats()) {}

// Balance run-stats.json and tower-stats.json instead: this record stands in where the content
// has no valid run-stats entry, and equals that file so that such a game plays the same. Its tower
// values serve only the types tower-stats.json leaves out.
Stats StatsManager::GetDefaultStartStats() {
    Stats stats;
    stats.m_NextTileCost = 1;
    stats.m_NumHandCards = 2;
    stats.m_InvincibleForWaves = 0;
    // One entry for each type from Arrow to Geysir; None has no entry, so looking it up in this
    // record gives null. The numbers are damage, cooldown and attack targets, in that order.
    stats.m_TowerStats = {
        MakeTowerStats(TowerType::Arrow, 1.0f, 1.0f, 1),
        MakeTowerStats(TowerType::Sniper, 4.0f, 3.0f, 1),
        MakeTowerStats(TowerType::Boulder, 3.0f, 4.0f, 1),
        MakeTowerStats(TowerType::Cluster, 1.0f, 1.5f, 3),
        MakeTowerStats(TowerType::Fireblast, 0.5f, 0.5f, 1),
        MakeTowerStats(TowerType::Cannon, 3.0f, 2.5f, 1),
        MakeTowerStats(TowerType::Ornate, 1.0f, 1.2f, 1),
        MakeTowerStats(TowerType::Ring, 1.0f, 1.5f, 1),
        MakeTowerStats(TowerType::Legacy, 2.0f, 1.0f, 2),
        MakeTowerStats(TowerType::Scaffold, 1.0f, 1.0f, 1),
        MakeTowerStats(TowerType::Mortar, 4.0f, 4.0f, 1),
        MakeTowerStats(TowerType::Dart, 1.0f, 0.25f, 1),
        MakeTowerStats(TowerType::Petal, 2.0f, 1.0f, 1),
        MakeTowerStats(TowerType::Orb, 1.0f, 1.0f, 1),
        MakeTowerStats(TowerType::Ballista, 2.0f, 2.0f, 1),
        MakeTowerStats(TowerType::Moat, 1.0f, 1.0f, 1),
        MakeTowerStats(TowerType::Geysir, 2.0f, 3.0f, 1),
    };
    stats.m_NumScaffoldTowersForFusion = 3;
    stats.m_CoinDropChance = 0.05f;
    stats.m_NumCoinsPerDrop = 1;
    stats.m_NumCoinsHousePerWaterTile = 1;
    stats.m_EventTimerMin = 3;
    stats.m_EventTimerMax = 6;
    stats.m_NumStockpileRewards = 3;
    stats.m_FireTrapDamage = 1.0f;
    stats.m_IceTrapDamage = 0.5f;
    stats.m_SpikeTrapDamage = 2.0f;
    stats.m_SpikeTrapDownTime = 1.5f;
    stats.m_SpikeTrapUpTime = 1.0f;
    stats.m_ShopPriceReduction = 0;
    stats.m_ChanceForHighGround = 0.1f;
    stats.m_EnemySpawnDelay = 0.5f;
    stats.m_EnemyDamageToCrystal = 1;
    stats.m_DartTowerReloadTime = 3.0f;
    stats.m_OrbTowerNumOrbs = 3;
    return stats;
}

TowerStats* StatsManager::GetTowerStatsByTowerType(TowerType a_Type) {
    // std::as_const picks the const overload; without it this method would call itself forever.
    // Casting the const away is allowed because this overload runs only on a non-const manager.
    return const_cast<TowerStats*>(std::as_const(*this).GetTowerStatsByTowerType(a_Type));
}

const TowerStats* StatsManager::GetTowerStatsByTowerType(TowerType a_Type) const {
    const auto found = std::ranges::find(m_Stats.m_TowerStats, a_Type, &TowerStats::m_Type);
    return found != m_Stats.m_TowerStats.end() ? &*found : nullptr;
}

const TribeBuff* StatsManager::GetTribeBuffByTribe(Tribe a_Tribe) const {
    const auto found = std::ranges::find(m_Stats.m_TribeBuffs, a_Tribe, &TribeBuff::m_Tribe);
    return found != m_Stats.m_TribeBuffs.end() ? &*found : nullptr;
}

void StatsManager::AddTribeBuff(const TribeBuff& a_TribeBuff) {
    const auto found =
        std::ranges::find(m_Stats.m_TribeBuffs, a_TribeBuff.m_Tribe, &TribeBuff::m_Tribe);
    if (found != m_Stats.m_TribeBuffs.end()) {
        // Only the damage adds up: buffs of 1.0 and 0.5 for one tribe leave a single entry of 1.5,
        // which keeps the first buff's m_AttackSpeedIncrease.
        found->m_Damage += a_TribeBuff.m_Damage;
        return;
    }
    m_Stats.m_TribeBuffs.push_back(a_TribeBuff);
}

void StatsManager::UseTowerStats(const std::vector<TowerStats>& a_TowerStats) {
    for (const TowerStats& stats : a_TowerStats) {
        // The whole entry is replaced, template pointers included, so a projectile a reward had
        // set is lost if this runs after it. When a_TowerStats holds a type twice, the later entry
        // wins, because the second pass finds what the first one stored.
        if (TowerStats* existing = GetTowerStatsByTowerType(stats.m_Type)) {
            *existing = stats;
        } else {
            // Growing the vector may move its entries, so pointers from earlier lookups must not
            // be used after this.
            m_Stats.m_TowerStats.push_back(stats);
        }
    }
}

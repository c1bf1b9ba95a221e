#pragma once

#include <vector>

#include "core/TowerStats.h"
#include "core/TribeBuff.h"
#include "platform/Json.h"

// The run's changeable rule values. A fresh record is all zeros and switches off, which is what
// a stat-buff reward starts from; a run starts from the stats manager's template instead.
struct Stats {
    int m_NextTileCost = 0;
    int m_NumHandCards = 0;
    // Turns left in which life losses are ignored; never below 0.
    int m_InvincibleForWaves = 0;
    // One entry per tower type.
    std::vector<TowerStats> m_TowerStats;
    // Not saved: every run, resumed ones too, starts without tribe buffs.
    std::vector<TribeBuff> m_TribeBuffs;
    bool m_CannonTowerSplashDamage = false;
    bool m_QuarryDestroyDiagonal = false;
    bool m_CanPlaceWaterOutside = false;
    int m_NumScaffoldTowersForFusion = 0;
    bool m_SkipWaterTilesForFree = false;
    bool m_CanPlaceFlagsWithoutAdjacency = false;
    bool m_OrnateTowersIncludeDiagonals = false;
    bool m_PetalTowersAlwaysOpen = false;
    bool m_TrapsPlaceDiagonally = false;
    float m_CoinDropChance = 0.0f;
    int m_NumCoinsPerDrop = 0;
    int m_NumCoinsHousePerWaterTile = 0;
    // Carried in the record; no rule reads them.
    int m_EventTimerMin = 0;
    int m_EventTimerMax = 0;
    int m_NumStockpileRewards = 0;
    float m_FireTrapDamage = 0.0f;
    float m_IceTrapDamage = 0.0f;
    float m_SpikeTrapDamage = 0.0f;
    float m_SpikeTrapDownTime = 0.0f;
    float m_SpikeTrapUpTime = 0.0f;
    int m_ShopPriceReduction = 0;
    // Carried in the record; no rule reads it.
    float m_ChanceForHighGround = 0.0f;
    float m_EnemySpawnDelay = 0.0f;
    int m_EnemyDamageToCrystal = 0;
    float m_DartTowerReloadTime = 0.0f;
    int m_OrbTowerNumOrbs = 0;

    // A stat-buff reward: switches on what a_Buff has on (a false never clears one) and adds its
    // numbers. Hand size, invincibility, tower stats, tribe buffs, high-ground chance, spawn delay
    // and crystal damage are left alone.
    void ApplyBuff(const Stats& a_Buff);

    friend bool operator==(const Stats&, const Stats&) = default;
    PLATFORM_JSON_FIELDS(Stats, m_NextTileCost, m_NumHandCards, m_InvincibleForWaves, m_TowerStats,
                         m_CannonTowerSplashDamage, m_QuarryDestroyDiagonal, m_CanPlaceWaterOutside,
                         m_NumScaffoldTowersForFusion, m_SkipWaterTilesForFree,
                         m_CanPlaceFlagsWithoutAdjacency, m_OrnateTowersIncludeDiagonals,
                         m_PetalTowersAlwaysOpen, m_TrapsPlaceDiagonally, m_CoinDropChance,
                         m_NumCoinsPerDrop, m_NumCoinsHousePerWaterTile, m_EventTimerMin,
                         m_EventTimerMax, m_NumStockpileRewards, m_FireTrapDamage, m_IceTrapDamage,
                         m_SpikeTrapDamage, m_SpikeTrapDownTime, m_SpikeTrapUpTime,
                         m_ShopPriceReduction, m_ChanceForHighGround, m_EnemySpawnDelay,
                         m_EnemyDamageToCrystal, m_DartTowerReloadTime, m_OrbTowerNumOrbs)
};

/*
 * Merges a reward's Stats into the run's record, field by field. Switches are or-ed, so applying
 * the same buff twice changes them once at most, while numbers are summed and grow with each
 * application. A new Stats field has no effect as a reward until it gets a line here.
 */
#include "core/Stats.h"

namespace {

void SwitchOn(bool& a_Switch, bool a_Buff) {
    a_Switch = a_Switch || a_Buff;
}

}  // namespace

void Stats::ApplyBuff(const Stats& a_Buff) {
    SwitchOn(m_CannonTowerSplashDamage, a_Buff.m_CannonTowerSplashDamage);
    SwitchOn(m_QuarryDestroyDiagonal, a_Buff.m_QuarryDestroyDiagonal);
    SwitchOn(m_CanPlaceWaterOutside, a_Buff.m_CanPlaceWaterOutside);
    SwitchOn(m_SkipWaterTilesForFree, a_Buff.m_SkipWaterTilesForFree);
    SwitchOn(m_CanPlaceFlagsWithoutAdjacency, a_Buff.m_CanPlaceFlagsWithoutAdjacency);
    SwitchOn(m_OrnateTowersIncludeDiagonals, a_Buff.m_OrnateTowersIncludeDiagonals);
    SwitchOn(m_PetalTowersAlwaysOpen, a_Buff.m_PetalTowersAlwaysOpen);
    SwitchOn(m_TrapsPlaceDiagonally, a_Buff.m_TrapsPlaceDiagonally);

    m_NumScaffoldTowersForFusion += a_Buff.m_NumScaffoldTowersForFusion;
    // Added as an absolute amount, not a percentage of the current value: 0.05 with a buff of 0.05
    // gives 0.1. The sums are not clamped, so a negative buff lowers a value.
    m_CoinDropChance += a_Buff.m_CoinDropChance;
    m_EventTimerMax += a_Buff.m_EventTimerMax;
    m_EventTimerMin += a_Buff.m_EventTimerMin;
    m_NumStockpileRewards += a_Buff.m_NumStockpileRewards;
    m_NumCoinsHousePerWaterTile += a_Buff.m_NumCoinsHousePerWaterTile;
    m_NumCoinsPerDrop += a_Buff.m_NumCoinsPerDrop;
    m_NextTileCost += a_Buff.m_NextTileCost;
    m_SpikeTrapDamage += a_Buff.m_SpikeTrapDamage;
    m_SpikeTrapDownTime += a_Buff.m_SpikeTrapDownTime;
    m_SpikeTrapUpTime += a_Buff.m_SpikeTrapUpTime;
    m_IceTrapDamage += a_Buff.m_IceTrapDamage;
    m_FireTrapDamage += a_Buff.m_FireTrapDamage;
    m_ShopPriceReduction += a_Buff.m_ShopPriceReduction;
    m_DartTowerReloadTime += a_Buff.m_DartTowerReloadTime;
    m_OrbTowerNumOrbs += a_Buff.m_OrbTowerNumOrbs;
}

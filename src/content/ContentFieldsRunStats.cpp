/*
 * Fills the starting stats of a run from one data entry, naming each field by its key and giving
 * it a rule that states what is acceptable. The rules are built once from kRequired and shared by
 * fields of the same kind, with a tighter minimum where a smaller value would make no sense.
 * Problems go to the reader instead of being returned, so one pass goes through the whole entry.
 * The last step compares two fields with each other, which no single rule can do.
 */
#include "content/ContentFields.h"

#include "content/ContentFieldRules.h"

// Every value is required: the file, not the code, says what a run starts from. The bounds are
// what the rules can play with; the tower values are read from tower-stats.json instead.
void ReadFields(EntryReader& a_Reader, RunStatsTemplate& a_Stats, const ContentCatalogue&) {
    // A reference, not a copy: the fields below are written straight into the template.
    Stats& stats = a_Stats.m_Stats;
    // The shared rules are const, so AtLeast yields a separate rule and the plain count still
    // applies to later fields such as m_NumCoinsPerDrop.
    const FieldRule count = kRequired.Within(kCount);
    const FieldRule amount = kRequired.Within(kAmount);
    const FieldRule chance = kRequired.Within(kFraction);
    const FieldRule seconds = kRequired.Within(kSeconds);
    a_Reader.Field("m_NextTileCost", stats.m_NextTileCost, amount);
    // An empty hand could never place a tile.
    a_Reader.Field("m_NumHandCards", stats.m_NumHandCards, count.AtLeast(1));
    a_Reader.Field("m_InvincibleForWaves", stats.m_InvincibleForWaves, kRequired.Within(kWave));
    a_Reader.Field("m_CannonTowerSplashDamage", stats.m_CannonTowerSplashDamage, kRequired);
    a_Reader.Field("m_QuarryDestroyDiagonal", stats.m_QuarryDestroyDiagonal, kRequired);
    a_Reader.Field("m_CanPlaceWaterOutside", stats.m_CanPlaceWaterOutside, kRequired);
    // A fusion joins two towers at the least.
    a_Reader.Field("m_NumScaffoldTowersForFusion", stats.m_NumScaffoldTowersForFusion,
                   count.AtLeast(2));
    a_Reader.Field("m_SkipWaterTilesForFree", stats.m_SkipWaterTilesForFree, kRequired);
    a_Reader.Field("m_CanPlaceFlagsWithoutAdjacency", stats.m_CanPlaceFlagsWithoutAdjacency,
                   kRequired);
    a_Reader.Field("m_OrnateTowersIncludeDiagonals", stats.m_OrnateTowersIncludeDiagonals,
                   kRequired);
    a_Reader.Field("m_PetalTowersAlwaysOpen", stats.m_PetalTowersAlwaysOpen, kRequired);
    a_Reader.Field("m_TrapsPlaceDiagonally", stats.m_TrapsPlaceDiagonally, kRequired);
    a_Reader.Field("m_CoinDropChance", stats.m_CoinDropChance, chance);
    a_Reader.Field("m_NumCoinsPerDrop", stats.m_NumCoinsPerDrop, count);
    a_Reader.Field("m_NumCoinsHousePerWaterTile", stats.m_NumCoinsHousePerWaterTile, amount);
    // The results are kept for the comparison at the end, which needs both timer values to have
    // been read.
    const bool hasTimerMin = a_Reader.Field("m_EventTimerMin", stats.m_EventTimerMin, count);
    const bool hasTimerMax = a_Reader.Field("m_EventTimerMax", stats.m_EventTimerMax, count);
    a_Reader.Field("m_NumStockpileRewards", stats.m_NumStockpileRewards, count);
    a_Reader.Field("m_FireTrapDamage", stats.m_FireTrapDamage, amount);
    a_Reader.Field("m_IceTrapDamage", stats.m_IceTrapDamage, amount);
    a_Reader.Field("m_SpikeTrapDamage", stats.m_SpikeTrapDamage, amount);
    a_Reader.Field("m_SpikeTrapDownTime", stats.m_SpikeTrapDownTime, seconds);
    a_Reader.Field("m_SpikeTrapUpTime", stats.m_SpikeTrapUpTime, seconds);
    a_Reader.Field("m_ShopPriceReduction", stats.m_ShopPriceReduction, amount);
    a_Reader.Field("m_ChanceForHighGround", stats.m_ChanceForHighGround, chance);
    a_Reader.Field("m_EnemySpawnDelay", stats.m_EnemySpawnDelay, seconds);
    a_Reader.Field("m_EnemyDamageToCrystal", stats.m_EnemyDamageToCrystal, amount);
    a_Reader.Field("m_DartTowerReloadTime", stats.m_DartTowerReloadTime, seconds);
    // An orb tower without orbs never hits.
    a_Reader.Field("m_OrbTowerNumOrbs", stats.m_OrbTowerNumOrbs, count.AtLeast(1));
    // Equal bounds pass: 3 and 3 is accepted, 5 and 3 is an error. When either read returned false
    // the check is skipped, so a failed field does not cause a second, misleading error about the
    // order.
    if (hasTimerMin && hasTimerMax && stats.m_EventTimerMin > stats.m_EventTimerMax) {
        a_Reader.Error("m_EventTimerMin", "is above m_EventTimerMax");
    }
}

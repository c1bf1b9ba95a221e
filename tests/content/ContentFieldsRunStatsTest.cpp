/*
 * Checks how the values a run starts from are read out of run-stats.json. One test writes a full
 * Stats record as an entry and expects the same record back; the other two break one thing at a
 * time in a valid fixture. The broken cases stand in tables, with SetField making the plain edits,
 * and go to ExpectEachReportedWhereItIs, which loads a fresh fixture per case and wants one error
 * with the right file, entry, field and problem.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "content/ContentCatalogue.h"

namespace {

constexpr const char* kFile = "run-stats.json";
// The quotes belong to the value: it is compared as a whole with the entry an error names, and an
// error puts that name in quotes.
constexpr const char* kEntry = "\"Start\"";

// Every value apart from its neighbours, so a field read into the wrong member shows.
Stats MakeDistinctStats() {
    Stats stats;
    stats.m_NextTileCost = 2;
    stats.m_NumHandCards = 3;
    stats.m_InvincibleForWaves = 4;
    // A switch has just two values, so the switches alternate between true and false in the order
    // they are set here, and a swap of two neighbours shows.
    stats.m_CannonTowerSplashDamage = true;
    stats.m_QuarryDestroyDiagonal = false;
    stats.m_CanPlaceWaterOutside = true;
    stats.m_NumScaffoldTowersForFusion = 5;
    stats.m_SkipWaterTilesForFree = false;
    stats.m_CanPlaceFlagsWithoutAdjacency = true;
    stats.m_OrnateTowersIncludeDiagonals = false;
    stats.m_PetalTowersAlwaysOpen = true;
    stats.m_TrapsPlaceDiagonally = false;
    // The fractions here are all exact in binary (0.25, 0.75, halves), so nothing is rounded on
    // the way through JSON and the records can be compared with plain equality.
    stats.m_CoinDropChance = 0.25f;
    stats.m_NumCoinsPerDrop = 6;
    stats.m_NumCoinsHousePerWaterTile = 7;
    // The lower timer must not be above the upper one, or the reader reports the pair as crossed.
    stats.m_EventTimerMin = 8;
    stats.m_EventTimerMax = 9;
    stats.m_NumStockpileRewards = 10;
    stats.m_FireTrapDamage = 1.5f;
    stats.m_IceTrapDamage = 2.5f;
    stats.m_SpikeTrapDamage = 3.5f;
    stats.m_SpikeTrapDownTime = 4.5f;
    stats.m_SpikeTrapUpTime = 5.5f;
    stats.m_ShopPriceReduction = 11;
    stats.m_ChanceForHighGround = 0.75f;
    stats.m_EnemySpawnDelay = 6.5f;
    stats.m_EnemyDamageToCrystal = 12;
    stats.m_DartTowerReloadTime = 7.5f;
    stats.m_OrbTowerNumOrbs = 13;
    return stats;
}

// The entry is written as a run save writes the record: every field the save knows, so a field
// added to Stats but not to the reader is reported as unknown here.
TEST(ContentFieldsRunStatsTest, TheEntryIsReadIntoTheStartRecord) {
    const Stats expected = MakeDistinctStats();
    platform::Json entry = platform::ToJson(expected);
    // ToJson writes the tower values too, but the reader refuses m_TowerStats in this file as an
    // unknown field, so it has to go before the entry is loaded.
    entry.erase("m_TowerStats");
    entry["name"] = "Start";
    ContentFixture content;
    // Replaces the whole array, not just its values: the fixture already has a Start entry, and
    // two start records are an error.
    content[kFile] = platform::Json::array({entry});

    ContentCatalogue catalogue;
    const ContentErrors errors = LoadFixture(content, catalogue);
    ASSERT_TRUE(errors.empty()) << DescribeErrors(errors);
    ASSERT_EQ(catalogue.m_RunStats.GetTemplates().size(), 1u);
    const Stats& read = catalogue.m_RunStats.GetTemplates().front()->m_Stats;
    EXPECT_EQ(read, expected) << platform::DumpJson(platform::ToJson(read));
}

// Builds an edit that is run later on a fresh fixture. It keeps a copy of the value but just the
// pointer to the field name, so the name must outlive it, as the literals in these tables do. A
// field the entry lacks is added, which is how the unknown fields get in.
std::function<void(ContentFixture&)> SetField(const char* a_Field, platform::Json a_Value) {
    return
        [a_Field, a_Value](ContentFixture& a_Content) { a_Content[kFile][0][a_Field] = a_Value; };
}

// Each bounded field just past what the game can play.
struct OutOfRange {
    const char* m_Field;
    platform::Json m_Value;
    const char* m_Problem;
};

// m_Problem is a part of the expected message, not all of it. The other fields keep the fixture's
// valid values, so one edit must give one error. That holds for m_EventTimerMax = -1 as well: the
// lower timer is still 3 and so above it, yet the range error alone is expected.
const OutOfRange kOutOfRange[] = {
    {"m_NextTileCost", -1, "below the minimum 0"},
    {"m_NumHandCards", 0, "below the minimum 1"},
    {"m_InvincibleForWaves", -1, "below the minimum 0"},
    {"m_NumScaffoldTowersForFusion", 1, "below the minimum 2"},
    {"m_CoinDropChance", -0.01, "below the minimum 0"},
    {"m_CoinDropChance", 1.01, "above the maximum 1"},
    {"m_NumCoinsPerDrop", -1, "below the minimum 0"},
    {"m_NumCoinsHousePerWaterTile", -1, "below the minimum 0"},
    {"m_EventTimerMin", -1, "below the minimum 0"},
    {"m_EventTimerMax", -1, "below the minimum 0"},
    {"m_NumStockpileRewards", -1, "below the minimum 0"},
    {"m_FireTrapDamage", -0.5, "below the minimum 0"},
    {"m_IceTrapDamage", -0.5, "below the minimum 0"},
    {"m_SpikeTrapDamage", -0.5, "below the minimum 0"},
    {"m_SpikeTrapDownTime", 0, "below the minimum 0.001"},
    {"m_SpikeTrapUpTime", 0, "below the minimum 0.001"},
    {"m_ShopPriceReduction", -1, "below the minimum 0"},
    {"m_ChanceForHighGround", -0.01, "below the minimum 0"},
    {"m_ChanceForHighGround", 1.01, "above the maximum 1"},
    {"m_EnemySpawnDelay", 0, "below the minimum 0.001"},
    {"m_EnemyDamageToCrystal", -1, "below the minimum 0"},
    {"m_DartTowerReloadTime", 0, "below the minimum 0.001"},
    {"m_OrbTowerNumOrbs", 0, "below the minimum 1"},
    // Past the top: a count that loops or allocates, a price, a wave, a timer.
    {"m_NumHandCards", 1001, "above the maximum 1000 (allowed: 1 to 1000)"},
    {"m_OrbTowerNumOrbs", 1001, "above the maximum 1000 (allowed: 1 to 1000)"},
    {"m_NumStockpileRewards", 1001, "above the maximum 1000 (allowed: 0 to 1000)"},
    {"m_NextTileCost", 1000001, "above the maximum 1000000 (allowed: 0 to 1000000)"},
    {"m_SpikeTrapDamage", 1000001, "above the maximum 1000000 (allowed: 0 to 1000000)"},
    {"m_InvincibleForWaves", 1001, "above the maximum 1000 (allowed: 0 to 1000)"},
    {"m_EnemySpawnDelay", 3601, "above the maximum 3600 (allowed: 0.001 to 3600)"},
};

TEST(ContentFieldsRunStatsTest, EachValueTheGameCannotPlayIsRefusedWhereItIs) {
    // The labels are all built before a pointer to one is taken. BrokenContent keeps a bare const
    // char*, and a vector that grows moves its strings, which would leave earlier pointers
    // dangling. A label reads like "m_NumHandCards = 0".
    std::vector<std::string> names;
    for (const OutOfRange& value : kOutOfRange) {
        names.push_back(std::string(value.m_Field) + " = " + value.m_Value.dump());
    }
    std::vector<BrokenContent> cases;
    for (std::size_t i = 0; i < std::size(kOutOfRange); ++i) {
        const OutOfRange& value = kOutOfRange[i];
        cases.push_back({names[i].c_str(), SetField(value.m_Field, value.m_Value), kFile, kEntry,
                         value.m_Field, value.m_Problem});
    }
    ExpectEachReportedWhereItIs(cases);
}

// Faults other than a single value out of range. The first one leans on the fixture's timers of 3
// and 6: a lower timer of 7 is in range by itself but crosses the upper one, and the error is
// placed at the lower.
const BrokenContent kBrokenRunStats[] = {
    {"timers crossed", SetField("m_EventTimerMin", 7), kFile, kEntry, "m_EventTimerMin",
     "is above m_EventTimerMax"},
    {"a value left out",
     [](ContentFixture& a_Content) { a_Content[kFile][0].erase("m_EnemySpawnDelay"); }, kFile,
     kEntry, "m_EnemySpawnDelay", "missing field"},
    {"a count that is no whole number", SetField("m_NumHandCards", 2.5), kFile, kEntry,
     "m_NumHandCards", "expected an integer"},
    {"a switch given as a number", SetField("m_TrapsPlaceDiagonally", 1), kFile, kEntry,
     "m_TrapsPlaceDiagonally", "expected true or false"},
    {"tribe buffs, which a run never starts with",
     SetField("m_TribeBuffs", platform::Json::array()), kFile, kEntry, "m_TribeBuffs",
     "unknown field"},
    {"tower values, which are tower-stats.json's",
     SetField("m_TowerStats", platform::Json::array()), kFile, kEntry, "m_TowerStats",
     "unknown field"},
    {"a second entry",
     [](ContentFixture& a_Content) {
         // A copy of the valid entry, so the number of entries is the one thing wrong. The new
         // name shows that the error points at the second entry and not at the first.
         platform::Json second = a_Content[kFile][0];
         second["name"] = "Again";
         a_Content[kFile].push_back(second);
     },
     kFile, "\"Again\"", "", "a second start record"},
    {"no entry", [](ContentFixture& a_Content) { a_Content[kFile] = platform::Json::array(); },
     kFile, "", "", "no entry gives the values a run starts from"},
};

TEST(ContentFieldsRunStatsTest, EachBrokenEntryIsReportedWhereItIs) {
    ExpectEachReportedWhereItIs(kBrokenRunStats);
}

}  // namespace

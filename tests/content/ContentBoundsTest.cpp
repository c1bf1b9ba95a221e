/*
 * Puts out-of-range values into the fixture's content and expects the loader to refuse them with
 * an error that says where the value sits. Two tables of BadValue rows do most of the work: a row
 * gives the file, a JSON pointer to the value, the bad value itself, and then the entry, the field
 * and the message text to expect. Two tests hand these tables to the shared checking helper. The
 * last test does the same for a CSV budget sheet, which it edits as text through small functions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentFixture.h"
#include "content/ContentCatalogue.h"

namespace {

// Each value just past what the game can play; its one error must name the entry, the field and
// the allowed range.
const BadValue kBoardBounds[] = {
    // Rarities.
    {"rarities.json", "/0/m_Cost", 1000001, "\"Common\"", "m_Cost",
     "value 1000001 is above the maximum 1000000 (allowed: 0 to 1000000)"},
    {"rarities.json", "/0/m_NumCopiesPerBag", 1001, "\"Common\"", "m_NumCopiesPerBag",
     "above the maximum 1000 (allowed: 0 to 1000)"},
    // Campaigns.
    {"campaigns.json", "/1/m_NumWaves", 0, "\"Coast\"", "m_NumWaves",
     "value 0 is below the minimum 1 (allowed: 1 to 1000)"},
    {"campaigns.json", "/0/m_WaveBudgetMultiplier", 10.5, "\"Home\"", "m_WaveBudgetMultiplier",
     "value 10.5 is above the maximum 10 (allowed: 0 to 10)"},
    {"campaigns.json", "/0/m_DecalRockChance", 1.5, "\"Home\"", "m_DecalRockChance",
     "(allowed: 0 to 1)"},
    {"campaigns.json", "/0/m_FogEnd", 1001, "\"Home\"", "m_FogEnd", "(allowed: 0 to 1000)"},
    // Guilds.
    {"guilds.json", "/0/m_StartCoins", -1, "\"Founders\"", "m_StartCoins",
     "value -1 is below the minimum 0 (allowed: 0 to 1000000)"},
    {"guilds.json", "/0/m_StartLives", 0, "\"Founders\"", "m_StartLives",
     "(allowed: 1 to 1000000)"},
    {"guilds.json", "/0/m_EncountersMultiLane",
     platform::Json::array({{{"m_WaveIndex", 1001}, {"m_Category", "Treasure"}}}), "\"Founders\"",
     "m_EncountersMultiLane[0].m_WaveIndex", "(allowed: 0 to 1000)"},
    {"guilds.json", "/0/m_StartGroundLookupTexture", std::vector<std::string>(130, "#"),
     "\"Founders\"", "m_StartGroundLookupTexture",
     "1 by 130 pixels is larger than an island (allowed: up to 129 by 129)"},
    // Tiles.
    {"tiles.json", "/0/m_HeightOffset", -1001, "\"Bow\"", "m_HeightOffset",
     "(allowed: -1000 to 1000)"},
    {"tiles.json", "/0/m_DamageBoostPercentage", 101, "\"Bow\"", "m_DamageBoostPercentage",
     "(allowed: 0 to 100)"},
    {"tiles.json", "/0/m_NumAdjacentWaterTilesNeeded", 9, "\"Bow\"",
     "m_NumAdjacentWaterTilesNeeded", "(allowed: 0 to 8)"},
    {"tiles.json", "/0/m_NumBlueprints", 1001, "\"Bow\"", "m_NumBlueprints",
     "(allowed: 0 to 1000)"},
    {"tiles.json",
     "/0/m_Directions",
     {{1, 0}, {2, 0}},
     "\"Bow\"",
     "m_Directions[1]",
     "direction [2, 0] is not a step to a neighbour (allowed: [0, 1], [1, 0], [0, -1], [-1, 0], "
     "[1, 1], [1, -1], [-1, -1], [-1, 1])"},
    // Tile groups.
    {"tile-groups.json",
     "/5/m_Tiles/0/m_Offset",
     {65, 0},
     "\"Quay\"",
     "m_Tiles[0].m_Offset",
     "cell [65, 0] lies too far from its origin (allowed: -64 to 64 on each axis)"},
    {"tile-groups.json",
     "/5/m_Paths/0/m_Offset",
     {0, -65},
     "\"Quay\"",
     "m_Paths[0].m_Offset",
     "cell [0, -65] lies too far"},
    // Negating it would overflow.
    {"tile-groups.json",
     "/5/m_Paths/0/m_StartDirection",
     {-2147483648LL, 0},
     "\"Quay\"",
     "m_Paths[0].m_StartDirection",
     "direction [-2147483648, 0] is not a step to a neighbour (allowed: [0, 1], [1, 0], [0, -1], "
     "[-1, 0])"},
    // A lane leaves through a side only.
    {"tile-groups.json",
     "/5/m_Paths/0/m_StartDirection",
     {1, 1},
     "\"Quay\"",
     "m_Paths[0].m_StartDirection",
     "direction [1, 1] is not a step to a neighbour"},
    {"tile-groups.json", "/0/m_ExpansionUnlockAtLevel", -1, "\"Post\"", "m_ExpansionUnlockAtLevel",
     "(allowed: 0 to 1000)"},
    // Rewards; relics are read the same way.
    {"rewards.json", "/0/m_PurchasePrice", -1, "\"Purse\"", "m_PurchasePrice",
     "(allowed: 0 to 1000000)"},
    {"rewards.json", "/0/m_Amount", 1001, "\"Purse\"", "m_Amount", "(allowed: 0 to 1000)"},
    {"rewards.json", "/0/m_Percentage", 1.5, "\"Purse\"", "m_Percentage", "(allowed: 0 to 1)"},
    {"rewards.json", "/0/m_ResourceStacks",
     platform::Json::array({{{"m_Resource", "Coins"}, {"m_Amount", 1000001}}}), "\"Purse\"",
     "m_ResourceStacks[0].m_Amount", "(allowed: -1000000 to 1000000)"},
    {"rewards.json", "/0/m_Stats/m_CoinDropChance", -1.5, "\"Purse\"", "m_Stats.m_CoinDropChance",
     "(allowed: -1 to 1)"},
    {"rewards.json", "/0/m_Stats/m_OrbTowerNumOrbs", 1001, "\"Purse\"", "m_Stats.m_OrbTowerNumOrbs",
     "(allowed: -1000 to 1000)"},
    {"rewards.json", "/0/m_Stats/m_SpikeTrapUpTime", -3601, "\"Purse\"",
     "m_Stats.m_SpikeTrapUpTime", "(allowed: -3600 to 3600)"},
    {"rewards.json",
     "/0/m_TribeBuff",
     {{"m_Tribe", "Archery"}, {"m_AttackSpeedIncrease", 101}},
     "\"Purse\"",
     "m_TribeBuff.m_AttackSpeedIncrease",
     "(allowed: 0 to 100)"},
    // Encounters.
    {"encounters.json", "/0/m_ChanceToAppear", 1.5, "\"Crate\"", "m_ChanceToAppear",
     "(allowed: 0 to 1)"},
    {"encounters.json", "/0/m_NumRewards", 1001, "\"Crate\"", "m_NumRewards",
     "(allowed: 0 to 1000)"},
    {"encounters.json", "/0/m_ItemsPerRow", 0, "\"Crate\"", "m_ItemsPerRow",
     "(allowed: 1 to 1000)"},
    {"encounters.json", "/0/m_Bet", 1000001, "\"Crate\"", "m_Bet", "(allowed: 0 to 1000000)"},
    // Challenges.
    {"challenges.json", "/0/m_Amount", -1, "\"Winds\"", "m_Amount", "(allowed: 0 to 1000)"},
    {"challenges.json", "/0/m_ResourceStacks",
     platform::Json::array({{{"m_Resource", "Lives"}, {"m_Amount", -1000001}}}), "\"Winds\"",
     "m_ResourceStacks[0].m_Amount", "(allowed: -1000000 to 1000000)"},
    {"challenges.json", "/0/m_Percentage", 101, "\"Winds\"", "m_Percentage", "(allowed: 0 to 100)"},
    {"challenges.json", "/0/m_Multiplier", 11, "\"Winds\"", "m_Multiplier", "(allowed: 0 to 10)"},
    {"challenges.json", "/0/m_CoinDropChanceIncrease", 2, "\"Winds\"", "m_CoinDropChanceIncrease",
     "(allowed: 0 to 1)"},
    {"challenges.json", "/0/m_Regeneration", -1, "\"Winds\"", "m_Regeneration",
     "(allowed: 0 to 1000000)"},
    // Slots.
    {"slots.json", "/0/m_RandomWeight", -1, "\"High\"", "m_RandomWeight",
     "(allowed: 0 to 1000000)"},
    // Pickups.
    {"pickups.json", "/0",
     platform::Json({{"name", "Gold"}, {"m_Class", "PickupCurrency"}, {"m_AmountMax", 1000001}}),
     "\"Gold\"", "m_AmountMax", "(allowed: 0 to 1000000)"},
    {"pickups.json", "/0",
     platform::Json(
         {{"name", "Gold"}, {"m_Class", "PickupCurrency"}, {"m_AmountMin", 5}, {"m_AmountMax", 2}}),
     "\"Gold\"", "m_AmountMin", "is above m_AmountMax"},
    // Blueprints.
    {"blueprints.json", "/0",
     platform::Json({{"name", "Plan"},
                     {"m_BlueprintTiles", {{{"m_RelativePosition", {0, 65}}, {"m_Tile", "Road"}}}},
                     {"m_Reward", {{"m_Class", "BlueprintReward"}}}}),
     "\"Plan\"", "m_BlueprintTiles[0].m_RelativePosition", "cell [0, 65] lies too far"},
    {"blueprints.json", "/0",
     platform::Json({{"name", "Plan"},
                     {"m_BlueprintTiles", {{{"m_RelativePosition", {0, 0}}, {"m_Tile", "Road"}}}},
                     {"m_Reward", {{"m_Class", "BlueprintReward"}, {"a_Position", {-65, 0}}}}}),
     "\"Plan\"", "m_Reward.a_Position", "cell [-65, 0] lies too far"},
    // Abilities.
    {"abilities.json", "/0",
     platform::Json({{"name", "Reroll"}, {"m_Class", "AbilityReroll"}, {"m_ManaCost", 0}}),
     "\"Reroll\"", "m_ManaCost", "(allowed: 1 to 1000000)"},
    {"abilities.json", "/0",
     platform::Json(
         {{"name", "Reroll"}, {"m_Class", "AbilityReroll"}, {"m_ManaCost", 1}, {"m_Amount", 1001}}),
     "\"Reroll\"", "m_Amount", "(allowed: 0 to 1000)"},
    // Artifacts.
    {"artifacts.json", "/0/m_TurnsToCharge", 0, "\"Ring\"", "m_TurnsToCharge",
     "(allowed: 1 to 1000)"},
    {"artifacts.json", "/0/m_Chance", 1.5, "\"Ring\"", "m_Chance", "(allowed: 0 to 1)"},
    {"artifacts.json", "/0/m_Amount", -1, "\"Ring\"", "m_Amount", "(allowed: 0 to 1000000)"},
    {"artifacts.json", "/0/m_NumEnemiesPerWave", 1001, "\"Ring\"", "m_NumEnemiesPerWave",
     "(allowed: 0 to 1000)"},
    // Achievements.
    {"achievements.json", "/0",
     platform::Json({{"name", "Square"},
                     {"m_Class", "AchievementGameComplete"},
                     {"m_Type", "Spearhead"},
                     {"m_RectangleSize", 130}}),
     "\"Square\"", "m_RectangleSize", "(allowed: 1 to 129)"},
    {"achievements.json", "/0",
     platform::Json({{"name", "Late"},
                     {"m_Class", "AchievementGameComplete"},
                     {"m_Type", "Spearhead"},
                     {"m_Wave", 1001}}),
     "\"Late\"", "m_Wave", "(allowed: 0 to 1000)"},
    {"achievements.json", "/0",
     platform::Json({{"name", "Many"},
                     {"m_Class", "AchievementGameComplete"},
                     {"m_Type", "Spearhead"},
                     {"m_Amount", -1}}),
     "\"Many\"", "m_Amount", "(allowed: 0 to 1000000)"},
    // Game modes.
    {"game-modes.json", "/0/m_NumWaves", 1001, "\"Campaign\"", "m_NumWaves",
     "(allowed: 1 to 1000)"},
    {"game-modes.json", "/0/m_HPScalingPerWave", 101, "\"Campaign\"", "m_HPScalingPerWave",
     "(allowed: 0 to 100)"},
    {"game-modes-endless.json", "/0/m_WaveBudgetExponent", 1.7, "\"Endless\"",
     "m_WaveBudgetExponent", "value 1.7 is above the maximum 1.66667 (allowed: 0 to 1.66667)"},
    // The catalogue's settings.
    {"catalogue.json", "/m_NumChallengesPerCompletedCampaign", 1001, "",
     "m_NumChallengesPerCompletedCampaign", "(allowed: 0 to 1000)"},
};

// The limits are inclusive and most rows sit one step outside them: a cost of 1000001 against a
// maximum of 1000000, or 0 waves against a minimum of 1. The expected text quotes the range, so
// changing a limit in the loader means changing the rows that quote it. Some limits belong
// together: offsets from -64 to 64 span 129 cells, which is also the largest ground texture side
// and the largest m_RectangleSize.
TEST(ContentBoundsTest, EachBoardValueTheGameCannotPlayIsRefusedWhereItIs) {
    // Rows whose pointer is only an index, such as "/0" in pickups.json, supply a whole entry with
    // its own name and class, and the expected entry is that new name. This allows cases that need
    // several fields at once. In the second pickup row the maximum of 2 lies inside its own range
    // of 0 to 1000000, so it is the comparison with the minimum of 5 that has to refuse it.
    ExpectEachReportedWhereItIs(kBoardBounds);
}

// Rows are laid out as in kBoardBounds. Lower limits differ by field: speeds and cooldowns such as
// m_BaseWalkSpeed and m_AttackCooldown start at 0.001, so 0 is already refused, while
// m_DestroyDelay and m_UpTime accept 0 and need -1 to fail. m_BloomingTurns accepts -1, so its row
// uses -2. The health value 1e39 exceeds the largest float, about 3.4e38, and expects the
// conversion message, whereas 1000001 fits a float and gets the range message.
const BadValue kCombatBounds[] = {
    // Enemies.
    {"enemies.json", "/0/m_BaseWalkSpeed", 0, "\"Crab\"", "m_BaseWalkSpeed",
     "value 0 is below the minimum 0.001 (allowed: 0.001 to 1000)"},
    {"enemies.json", "/0/m_HealthMax", 1000001, "\"Crab\"", "m_HealthMax",
     "(allowed: 0.001 to 1000000)"},
    // Past the float range, where a JSON number stops being a number the game can use.
    {"enemies.json", "/0/m_HealthMax", 1e39, "\"Crab\"", "m_HealthMax",
     "value does not fit a float"},
    {"enemies.json", "/0/m_WaveCost", 100001, "\"Crab\"", "m_WaveCost", "(allowed: 1 to 100000)"},
    {"enemies.json", "/0/m_MinWave", 1001, "\"Crab\"", "m_MinWave", "(allowed: 0 to 1000)"},
    {"enemies.json", "/0/m_BlinkCooldown", 3601, "\"Crab\"", "m_BlinkCooldown",
     "(allowed: 0.001 to 3600)"},
    {"enemies.json", "/0/m_PhasingDuration", -1, "\"Crab\"", "m_PhasingDuration",
     "(allowed: 0 to 3600)"},
    {"enemies.json", "/0/m_NumSpeedUps", 1001, "\"Crab\"", "m_NumSpeedUps", "(allowed: 0 to 1000)"},
    {"enemies.json", "/0/m_DamageReduction", 1.5, "\"Crab\"", "m_DamageReduction",
     "(allowed: 0 to 1)"},
    {"enemies.json", "/0/m_IncrementAmount", -101, "\"Crab\"", "m_IncrementAmount",
     "(allowed: -100 to 100)"},
    {"enemies.json", "/0/m_HPBarVerticalOffset", 1001, "\"Crab\"", "m_HPBarVerticalOffset",
     "(allowed: -1000 to 1000)"},
    {"enemies.json", "/0/m_WobbleSpeed", 101, "\"Crab\"", "m_WobbleSpeed", "(allowed: 0 to 100)"},
    // Debuffs.
    {"debuffs.json", "/0/m_Duration", 0, "\"Slow\"", "m_Duration", "(allowed: 0.001 to 3600)"},
    {"debuffs.json", "/0/m_MovementSpeedModifier", 101, "\"Slow\"", "m_MovementSpeedModifier",
     "(allowed: -100 to 100)"},
    {"debuffs.json", "/0/m_DamagePerTick", -1, "\"Slow\"", "m_DamagePerTick",
     "(allowed: 0 to 1000000)"},
    {"debuffs.json", "/0/m_TickDuration", 3601, "\"Slow\"", "m_TickDuration",
     "(allowed: 0 to 3600)"},
    // Ranges: the smallest int has no negation.
    {"ranges.json",
     "/1/m_IncludedPositions/1",
     {-2147483648LL, 0},
     "\"Far\"",
     "m_IncludedPositions[1]",
     "cell [-2147483648, 0] lies too far from its origin (allowed: -64 to 64 on each axis)"},
    // Projectiles.
    {"projectiles.json", "/0/m_Speed", 1001, "\"Dart\"", "m_Speed", "(allowed: 0.001 to 1000)"},
    {"projectiles.json", "/0/m_DestroyDelay", -1, "\"Dart\"", "m_DestroyDelay",
     "(allowed: 0 to 3600)"},
    {"projectiles.json",
     "/0/m_BallisticCurve",
     {{{"m_Time", 0.5}, {"m_Value", 1001}}},
     "\"Dart\"",
     "m_BallisticCurve[0].m_Value",
     "(allowed: -1000 to 1000)"},
    // Towers.
    {"towers.json", "/0/m_AttackSpeed", 0, "\"Bow\"", "m_AttackSpeed", "(allowed: 0.001 to 1000)"},
    {"towers.json", "/0/m_AmmoMax", 0, "\"Bow\"", "m_AmmoMax", "(allowed: 1 to 1000)"},
    {"towers.json", "/0/m_BloomingTurns", -2, "\"Bow\"", "m_BloomingTurns",
     "(allowed: -1 to 1000)"},
    {"towers.json", "/0/m_AttackCooldown", 0, "\"Bow\"", "m_AttackCooldown",
     "(allowed: 0.001 to 3600)"},
    {"towers.json", "/0/m_DamageBoostPerTile", 101, "\"Bow\"", "m_DamageBoostPerTile",
     "(allowed: 0 to 100)"},
    {"towers.json", "/0/m_DamagePerTower", -1, "\"Bow\"", "m_DamagePerTower",
     "(allowed: 0 to 1000000)"},
    {"towers.json", "/0/m_UpTime", -1, "\"Bow\"", "m_UpTime", "(allowed: 0 to 3600)"},
    // Tower stats.
    {"tower-stats.json", "/0/m_Damage", -1, "\"Arrow Stats\"", "m_Damage",
     "(allowed: 0 to 1000000)"},
    {"tower-stats.json", "/0/m_AttakCooldown", 3601, "\"Arrow Stats\"", "m_AttakCooldown",
     "(allowed: 0.001 to 3600)"},
    {"tower-stats.json", "/0/m_NumAttackTargets", 1001, "\"Arrow Stats\"", "m_NumAttackTargets",
     "(allowed: 1 to 1000)"},
    // Traps.
    {"traps.json", "/0/m_TickSpeed", 0, "\"Spikes\"", "m_TickSpeed", "(allowed: 0.001 to 3600)"},
};

// The ranges.json row writes its number with LL because 2147483648, before the minus is applied,
// does not fit a 32-bit int. It also guards how the distance is tested: negating -2147483648 as an
// int overflows, so a check that takes the absolute value first cannot be relied on to refuse it,
// while comparing with -64 and 64 directly can.
TEST(ContentBoundsTest, EachCombatValueTheGameCannotPlayIsRefusedWhereItIs) {
    // The index in a pointer and the expected name must agree with the order of the fixture's
    // entries: "/1" in ranges.json has to be "Far" and "/0" in debuffs.json has to be "Slow".
    // Reordering the fixture breaks rows even though no limit has changed. Field names keep the
    // spelling used in the content, m_AttakCooldown included, because the pointer has to reach the
    // same key the loader reads.
    ExpectEachReportedWhereItIs(kCombatBounds);
}

// A budget sheet's line past the cap, and one near the int limit that once had a wave allocate
// gigabytes.
TEST(ContentBoundsTest, BudgetsPastTheWavesCapAreRefusedByLine) {
    // A budget sheet is CSV text, which a JSON pointer cannot reach, so these cases carry a
    // function that edits the fixture in place of a pointer and a value. The error is expected on
    // the wave entry that links the sheet, under waves.json, "Tides" and m_LinkedAsset, and the
    // message itself adds the sheet's name and line. Both are needed to find the mistake, as the
    // faulty number is not in waves.json.
    const BrokenContent cases[] = {
        {"just past the cap",
         [](ContentFixture& a_Content) {
             a_Content.Text("tides.csv") = "age,budget\n1,10000\n2,10001\n";
         },
         "waves.json", "\"Tides\"", "m_LinkedAsset",
         "tides.csv line 3: budget 10001 is above the maximum 10000 (allowed: 0 to 10000)"},
        {"near the int limit",
         [](ContentFixture& a_Content) {
             // 2147483000 is 647 below the largest 32-bit int, so it still converts to an int and
             // the cap has to be what stops it. The text has no newline at the end, which means
             // the last line must be checked even when it is unterminated. The expected message
             // stops after the number, as the case above already covers the wording of the range.
             a_Content.Text("tides.csv") = "age,budget\n1,2147483000";
         },
         "waves.json", "\"Tides\"", "m_LinkedAsset", "tides.csv line 2: budget 2147483000"},
    };
    // The helper is called by the same name as in the tests above but receives BrokenContent rows
    // here. The first string of a row labels the case, and the last three strings play the same
    // part as in a BadValue row: entry, field and message text.
    ExpectEachReportedWhereItIs(cases);
}

}  // namespace

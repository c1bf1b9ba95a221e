/*
 * Checks the stats record itself: how a buff is applied to it and how it and its related records
 * pass through JSON. Applying a buff turns switches on and adds numbers for some fields and
 * ignores the others. Saving leaves tribe buffs out, and reading either fills the record or leaves
 * it as it was. Most tests build the expected record by hand and compare whole records, so a
 * change to a field nobody meant to touch shows up too.
 */
#include "core/Stats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/Projectile.h"
#include "combat/Range.h"
#include "core/ResourceStack.h"
#include "core/StatsManager.h"
#include "platform/Json.h"

namespace {

using platform::Json;

TEST(StatsTest, AStatBuffSwitchesOnAndAdds) {
    Stats run = StatsManager::GetDefaultStartStats();
    run.m_QuarryDestroyDiagonal = true;
    const Stats before = run;

    Stats buff;
    buff.m_CannonTowerSplashDamage = true;
    buff.m_TrapsPlaceDiagonally = true;
    // Numbers are added with their sign, so -1 makes the next tile one cheaper.
    buff.m_NextTileCost = -1;
    buff.m_CoinDropChance = 0.25f;
    buff.m_NumScaffoldTowersForFusion = -1;
    buff.m_FireTrapDamage = 2.0f;
    buff.m_OrbTowerNumOrbs = 1;
    // Not applied by a buff.
    buff.m_NumHandCards = 3;
    buff.m_InvincibleForWaves = 2;
    buff.m_EnemyDamageToCrystal = 4;
    buff.m_EnemySpawnDelay = 1.0f;
    buff.m_ChanceForHighGround = 1.0f;
    buff.m_TowerStats = {TowerStats{}};
    buff.m_TribeBuffs = {TribeBuff{Tribe::Fire, 2.0f, 0.0f}};

    run.ApplyBuff(buff);

    // Starts from the copy taken before the buff, so each ignored field must still have its old
    // value for the records to match.
    Stats expected = before;
    expected.m_CannonTowerSplashDamage = true;
    expected.m_TrapsPlaceDiagonally = true;
    expected.m_NextTileCost += -1;
    expected.m_CoinDropChance += 0.25f;
    expected.m_NumScaffoldTowersForFusion += -1;
    expected.m_FireTrapDamage += 2.0f;
    expected.m_OrbTowerNumOrbs += 1;
    EXPECT_EQ(run, expected);
    EXPECT_TRUE(run.m_QuarryDestroyDiagonal) << "a false in the buff never clears a switch";
}

// This holds as long as the fields that ApplyBuff reads default to false or zero. Any other
// default would slip into every buff that leaves the field unset.
TEST(StatsTest, AFreshRecordIsAnEmptyBuff) {
    Stats run = StatsManager::GetDefaultStartStats();
    const Stats before = run;
    run.ApplyBuff(Stats{});
    EXPECT_EQ(run, before);
}

TEST(StatsTest, SavedStatsReadBackWithoutTribeBuffs) {
    Stats stats = StatsManager::GetDefaultStartStats();
    stats.m_NextTileCost = 4;
    stats.m_InvincibleForWaves = 2;
    stats.m_PetalTowersAlwaysOpen = true;
    stats.m_SpikeTrapUpTime = 0.75f;
    stats.m_TowerStats[0].m_Damage = 2.5f;
    stats.m_TribeBuffs = {TribeBuff{Tribe::Ice, 1.0f, 0.5f}};

    const Json json = platform::ToJson(stats);
    EXPECT_FALSE(json.contains("m_TribeBuffs"));
    // The type is stored as its number, so renumbering the enum would change what existing saves
    // mean.
    EXPECT_TRUE(json["m_TowerStats"][0]["m_Type"].is_number_integer());
    EXPECT_EQ(json.begin().key(), "m_NextTileCost") << "fields in declaration order";
    EXPECT_EQ((--json.end()).key(), "m_OrbTowerNumOrbs");

    Stats read;
    // Filled beforehand to show that reading leaves tribe buffs untouched: the Fire buff must
    // still be there afterwards, neither cleared nor replaced by the saved record's Ice buff.
    read.m_TribeBuffs = {TribeBuff{Tribe::Fire, 9.0f, 0.0f}};
    ASSERT_TRUE(platform::FromJson(json, read));
    Stats expected = stats;
    expected.m_TribeBuffs = read.m_TribeBuffs;
    EXPECT_EQ(read, expected);
    EXPECT_EQ(platform::ToJson(read), json);
}

TEST(StatsTest, ADamagedRecordIsRefusedWhole) {
    const Stats stats = StatsManager::GetDefaultStartStats();
    Json json = platform::ToJson(stats);
    // A valid change placed ahead of the damaged field. A reader that wrote values as it went
    // would leave 7 in the target before it failed on the tower's damage.
    json["m_NextTileCost"] = 7;
    json["m_TowerStats"][1]["m_Damage"] = "lots";

    Stats read = stats;
    const platform::JsonResult result = platform::FromJson(json, read);
    EXPECT_FALSE(result);
    // The error gives the full path with the index, so the bad entry can be found in a long list.
    EXPECT_NE(result.m_Error.find("m_TowerStats[1].m_Damage"), std::string::npos) << result.m_Error;
    EXPECT_EQ(read, stats) << "nothing of the damaged record is taken";
}

TEST(StatsTest, RecordsOfTheRunSaveReadBackTheSame) {
    const ResourceStack stack{Resource::Bombs, 3};
    const Json json = platform::ToJson(stack);
    // Fixes the saved form: the resource goes out as its number, 10 for Bombs, not as a name.
    EXPECT_EQ(json, Json::parse(R"({"m_Resource": 10, "m_Amount": 3})"));
    ResourceStack read;
    ASSERT_TRUE(platform::FromJson(json, read));
    EXPECT_EQ(read, stack);

    const TribeBuff buff{Tribe::Nature, 1.5f, 0.25f};
    TribeBuff readBuff;
    ASSERT_TRUE(platform::FromJson(platform::ToJson(buff), readBuff));
    EXPECT_EQ(readBuff, buff);

    const Projectile shell("ShellHeavy");
    // The tower points at its projectile and range without owning them, so both locals must
    // outlive its use. Save data holds their template names instead of the pointers, and a null
    // pointer becomes an empty name.
    TowerStats mortar{.m_Type = TowerType::Mortar, .m_Projectile = &shell};
    EXPECT_EQ(mortar.GetSaveData(), (TowerStats::SaveData{TowerType::Mortar, "", "ShellHeavy"}))
        << "no range template, no name";
    const Range range("RangeLarge");
    mortar.m_Range = &range;
    const TowerStats::SaveData saved = mortar.GetSaveData();
    EXPECT_EQ(saved.m_SavedRangeTemplateName, "RangeLarge");
    TowerStats::SaveData readSaved;
    ASSERT_TRUE(platform::FromJson(platform::ToJson(saved), readSaved));
    EXPECT_EQ(readSaved, saved);
}

}  // namespace

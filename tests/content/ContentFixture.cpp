/*
 * Holds a small valid content set in memory, keyed by file name, and puts it through the real
 * loader. The constructor parses the JSON, a test edits it, Write puts it on disk, and LoadFixture
 * loads it and gathers the errors. ExpectEachReportedWhereItIs repeats that path once per broken
 * case, with a new fixture each time so that no edit leaks into the next. The version for BadValue
 * turns its cases into BrokenContent and hands them to the other.
 */
#include "ContentFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/StringTableChecks.h"
#include "platform/DataFolder.h"
#include "platform/FileSystem.h"
#include "platform/Localisation.h"

namespace {

// Marks the string tables among the file names, and also leads out of the content folder to the
// folder beside it. Write relies on both.
constexpr std::string_view kStrings = "../strings/";

// Uses EXPECT and not ASSERT because ASSERT returns without a value, which a function with a
// result cannot do. A slip in one of the literals below thus fails the test with the parser's
// message.
platform::Json Parse(const char* a_Text) {
    platform::Json json;
    const platform::JsonResult result = platform::ParseJson(a_Text, json);
    EXPECT_TRUE(result.IsOk()) << result.m_Error;
    return json;
}

}  // namespace

// The entries refer to one another by name, so a rename has to follow the chain. Campaign Home
// lists the group Post, Post holds the tile Bow, that tile names the tower Bow, and the tower
// names the range Near. Tile and tower share a name without clashing, as they are in different
// families.
ContentFixture::ContentFixture() {
    m_Files["rarities.json"] = Parse(R"([
        {"name": "Common", "m_Chance": 3, "m_Rarity": "Common", "m_NumCopiesPerBag": 2},
        {"name": "Rare", "m_Chance": 1, "m_Rarity": "Rare", "m_NumCopiesPerBag": 1}])");
    // Mix names five categories, and the groups that campaign Home lists give one group for each
    // of them.
    m_Files["tile-shuffles.json"] = Parse(R"([
        {"name": "Mix", "m_Category": ["Road", "Tower", "Flag", "Trap", "Other"]}])");
    // Home is the base game and carries the content; Coast lists none of its own.
    // ContentManagerCatalogueTest counts on Coast being the sole other campaign.
    m_Files["campaigns.json"] = Parse(R"([
        {"name": "Home", "m_Type": "BaseGame",
         "m_ContentTileGroups": ["Post", "Lane", "Pennant", "Pit", "Hut"],
         "m_ContentBonusRewards": ["Purse"], "m_ContentRelics": ["Bell"],
         "m_ContentEncounters": ["Crate"], "m_ContentEnemies": ["Crab"]},
        {"name": "Coast", "m_Type": "Archery", "m_NumWaves": 12}])");
    // The start group Quay is named here and not in Home's list of tile groups.
    m_Files["guilds.json"] = Parse(R"([{"name": "Founders", "m_GuildType": "Founders",
        "m_StartTileGroupTemplate": "Quay", "m_StartGroundLookupTexture": [".#.", "###"]}])");
    m_Files["tiles.json"] = Parse(R"([
        {"name": "Bow", "m_Class": "TileTower", "m_TowerTemplate": "Bow", "m_TowerType": "Arrow"},
        {"name": "Road", "m_Class": "TilePath", "m_ConnectorTop": true, "m_ConnectorBottom": true},
        {"name": "Crystal", "m_Class": "TilePath", "m_ConnectorTop": true},
        {"name": "Flag", "m_Class": "TileFlag", "m_RangeTemplate": "Near"},
        {"name": "Spikes", "m_Class": "TileTrap", "m_TrapTemplate": "Spikes"},
        {"name": "Hut", "m_Class": "TileGarden"}])");
    m_Files["tile-groups.json"] = Parse(R"([
        {"name": "Post", "m_Rarity": "Common", "m_Category": "Tower", "m_Tiles": [{"m_Tile": "Bow"}]},
        {"name": "Lane", "m_Rarity": "Common", "m_Category": "Road", "m_Tiles": [{"m_Tile": "Road"}]},
        {"name": "Pennant", "m_Rarity": "Common", "m_Category": "Flag",
         "m_Tiles": [{"m_Tile": "Flag"}]},
        {"name": "Pit", "m_Rarity": "Rare", "m_Category": "Trap", "m_Tiles": [{"m_Tile": "Spikes"}]},
        {"name": "Hut", "m_Rarity": "Common", "m_Category": "Other", "m_Tiles": [{"m_Tile": "Hut"}]},
        {"name": "Quay", "m_Rarity": "Common", "m_Category": "Road",
         "m_Tiles": [{"m_Tile": "Crystal"}, {"m_Tile": "Road", "m_Offset": [0, 1]}],
         "m_Paths": [{"m_StartDirection": [0, 1]}]}])");
    m_Files["artifacts.json"] =
        Parse(R"([{"name": "Ring", "m_Class": "ArtifactDuplicateDestroyedTiles"}])");
    m_Files["rewards.json"] =
        Parse(R"([{"name": "Purse", "m_Class": "RewardResource", "m_Rarity": "Common"}])");
    m_Files["relics.json"] = Parse(R"([
        {"name": "Bell", "m_Class": "RewardArtifact", "m_Rarity": "Common", "m_ArtifactTemplate": "Ring"}])");
    m_Files["encounters.json"] = Parse(R"([
        {"name": "Crate", "m_Class": "EncounterSpawnTreasureChest", "m_Category": "Treasure"}])");
    m_Files["challenges.json"] = Parse(R"([
        {"name": "Winds", "m_Class": "ChallengeAddStartingResources", "m_Type": "Positive"},
        {"name": "Fog", "m_Class": "ChallengeIncreaseEnemyHealth", "m_Type": "Negative"}])");
    // Families without entries still get a file, and operator[] uses at(), so a test can edit
    // these but gets an exception for a name that is not set up here.
    m_Files["pickups.json"] = Parse("[]");
    m_Files["blueprints.json"] = Parse("[]");
    m_Files["abilities.json"] = Parse("[]");
    m_Files["achievements.json"] = Parse("[]");
    m_Files["game-modes.json"] = Parse(R"([
        {"name": "Campaign", "m_Type": "Campaign"}, {"name": "Gauntlet", "m_Type": "Gauntlet"},
        {"name": "Daily", "m_Type": "Daily"}])");
    m_Files["game-modes-endless.json"] = Parse(R"([
        {"name": "Endless", "m_Type": "Endless", "m_Lanes": "Multi"},
        {"name": "Endless Single", "m_Type": "EndlessSingleLane"}])");
    m_Files["enemies.json"] = Parse(R"([{"name": "Crab", "m_WaveCost": 1}])");
    m_Files["slots.json"] = Parse(R"([{"name": "High", "m_Type": "HighGround"}])");
    m_Files["debuffs.json"] = Parse(R"([{"name": "Slow", "m_Type": "Ice", "m_Duration": 1}])");
    // Near is upgraded to Far, and Far names no upgrade, so the chain ends there.
    m_Files["ranges.json"] = Parse(R"([
        {"name": "Near", "m_IncludedPositions": [[0, 1]], "m_RangeUpgrade": "Far"},
        {"name": "Far", "m_Class": "RangeCompound", "m_IncludedPositions": [[0, 1], [0, 2]]}])");
    m_Files["projectiles.json"] = Parse(R"([
        {"name": "Dart", "m_Class": "ProjectileHoming", "m_DebuffToApply": "Slow"}])");
    m_Files["towers.json"] = Parse(R"([
        {"name": "Bow", "m_Class": "TileTowerProjectile", "m_Type": "Arrow",
         "m_RangeTemplate": "Near"}])");
    // Ties the type Arrow, which the tile and the tower Bow both carry, to the projectile Dart,
    // and Dart in turn applies the debuff Slow.
    m_Files["tower-stats.json"] = Parse(R"([
        {"name": "Arrow Stats", "m_Type": "Arrow", "m_Projectile": "Dart", "m_Range": "Near"}])");
    m_Files["traps.json"] = Parse(R"([{"name": "Spikes", "m_Class": "TrapSpikes"}])");
    m_Files["waves.json"] = Parse(R"([{"name": "Tides", "m_LinkedAsset": "tides.csv"}])");
    // The sheet that the wave entry links to. It is not JSON, so it is kept as text and written
    // unchanged.
    m_Texts["tides.csv"] = "age,budget\n1,2\n2,3\n";
    // Gives the full set of fields, since one left out is reported as missing. The timers 3 and 6
    // are what the test for crossed timers builds on.
    m_Files["run-stats.json"] = Parse(R"([{"name": "Start",
        "m_NextTileCost": 1, "m_NumHandCards": 2, "m_InvincibleForWaves": 0,
        "m_CannonTowerSplashDamage": false, "m_QuarryDestroyDiagonal": false,
        "m_CanPlaceWaterOutside": false, "m_NumScaffoldTowersForFusion": 3,
        "m_SkipWaterTilesForFree": false, "m_CanPlaceFlagsWithoutAdjacency": false,
        "m_OrnateTowersIncludeDiagonals": false, "m_PetalTowersAlwaysOpen": false,
        "m_TrapsPlaceDiagonally": false, "m_CoinDropChance": 0.05, "m_NumCoinsPerDrop": 1,
        "m_NumCoinsHousePerWaterTile": 1, "m_EventTimerMin": 3, "m_EventTimerMax": 6,
        "m_NumStockpileRewards": 3, "m_FireTrapDamage": 1, "m_IceTrapDamage": 0.5,
        "m_SpikeTrapDamage": 2, "m_SpikeTrapDownTime": 1.5, "m_SpikeTrapUpTime": 1,
        "m_ShopPriceReduction": 0, "m_ChanceForHighGround": 0.1, "m_EnemySpawnDelay": 0.5,
        "m_EnemyDamageToCrystal": 1, "m_DartTowerReloadTime": 3, "m_OrbTowerNumOrbs": 3}])");
    // One object and not an array, so its fields are reached without an entry index. The two daily
    // modifiers are one positive and one negative challenge, which lets a daily run find one of
    // each.
    m_Files["catalogue.json"] = Parse(R"({
        "m_TileShuffleDescriptions": ["Mix"], "m_TileShuffleDescriptionsFirstHand": ["Mix"],
        "m_FallbackTileTowers": "Post", "m_FallbackTilePaths": "Lane",
        "m_FallbackTileFlags": "Pennant", "m_FallbackTileTraps": "Pit",
        "m_FallbackTileOther": "Hut", "m_FallbackBonusReward": "Purse",
        "m_DailyModeModifierChallengeTemplates": ["Winds", "Fog"]})");
    // Walks the platform's own list of tables, so a table added there gets its empty English file
    // here with no further change.
    for (std::string_view table : platform::Localisation::kTables) {
        m_Files[std::string(kStrings) + "en/" + std::string(table) + ".json"] =
            platform::Json::object();
    }
}

void ContentFixture::WriteTo(const std::string& a_Folder) const {
    Write(a_Folder, false);
}

void ContentFixture::WriteTreeTo(const std::string& a_Root) const {
    Write(platform::DataFolder::Join(a_Root, "content"), true);
}

void ContentFixture::Write(const std::string& a_ContentFolder, bool a_WithStrings) const {
    const auto write = [&](const std::string& a_File, std::string_view a_Text) {
        // Without this, WriteTo would put the tables outside the folder it was given, in a
        // neighbour of it.
        if (a_File.starts_with(kStrings) && !a_WithStrings) {
            return;
        }
        // Turns "root/content/../strings/en/UI.json" into "root/strings/en/UI.json". The map is
        // sorted and "." comes before letters, so the tables are written first, when the content
        // folder may not exist yet; a path through it could then fail.
        const std::filesystem::path path =
            (std::filesystem::path(a_ContentFolder) / a_File).lexically_normal();
        // ASSERT leaves just this lambda, so after a failed write the loops below go on with the
        // next file while the test is marked as failed.
        ASSERT_TRUE(platform::FileSystem::CreateFolders(path.parent_path().string()));
        ASSERT_TRUE(platform::FileSystem::WriteFileAtomic(path.string(), a_Text));
    };
    for (const auto& [file, json] : m_Files) {
        write(file, platform::DumpJson(json));
    }
    for (const auto& [file, text] : m_Texts) {
        write(file, text);
    }
}

// Both steps add to one list, so an empty result means that the load and the string tables passed.
// The tables are checked against the catalogue, so the load has to come first. Callers use
// a_Catalogue after the temporary folder object is gone.
ContentErrors LoadFixture(const ContentFixture& a_Fixture, ContentCatalogue& a_Catalogue) {
    platform::ScopedDataFolder folder;
    a_Fixture.WriteTreeTo(folder.GetPath());
    ContentErrors errors;
    a_Catalogue.Load(platform::DataFolder::Join(folder.GetPath(), "content"), errors);
    CheckStringTables(a_Catalogue, errors);
    return errors;
}

std::string DescribeErrors(const ContentErrors& a_Errors) {
    std::string text;
    for (const ContentError& error : a_Errors) {
        text += error.ToString() + "\n";
    }
    return text;
}

void ExpectEachReportedWhereItIs(std::span<const BrokenContent> a_Cases) {
    for (const BrokenContent& broken : a_Cases) {
        SCOPED_TRACE(broken.m_What);
        ContentFixture content;
        broken.m_Break(content);
        ContentCatalogue catalogue;
        const ContentErrors errors = LoadFixture(content, catalogue);
        // Stops at the first case with no error or with several, so later cases are not tried; the
        // checks below need errors[0] to exist. A mismatch in those checks is noted and the loop
        // goes on.
        ASSERT_EQ(errors.size(), 1u) << DescribeErrors(errors);
        EXPECT_EQ(errors[0].m_File, broken.m_File);
        EXPECT_EQ(errors[0].m_Entry, broken.m_Entry);
        EXPECT_EQ(errors[0].m_Field, broken.m_Field);
        // Looks for a part of the message, so a case can name the telling words and leave out
        // details such as the allowed range.
        EXPECT_NE(errors[0].m_Problem.find(broken.m_Problem), std::string::npos)
            << errors[0].m_Problem;
    }
}

void ExpectEachReportedWhereItIs(std::span<const BadValue> a_Cases) {
    // Filled completely before the second loop takes c_str() from it, as growth would move the
    // strings under those pointers. A label joins file, pointer and value, such as
    // "tiles.json/0/m_Class = 5".
    std::vector<std::string> names;
    for (const BadValue& bad : a_Cases) {
        names.push_back(std::string(bad.m_File) + bad.m_Pointer + " = " + bad.m_Value.dump());
    }
    std::vector<BrokenContent> cases;
    for (std::size_t i = 0; i < a_Cases.size(); ++i) {
        const BadValue& bad = a_Cases[i];
        // The edit refers to the caller's element and does not copy it. That works because the
        // cases are used up before this function returns.
        cases.push_back({names[i].c_str(),
                         [&bad](ContentFixture& a_Content) {
                             a_Content[bad.m_File][platform::Json::json_pointer(bad.m_Pointer)] =
                                 bad.m_Value;
                         },
                         bad.m_File, bad.m_Entry, bad.m_Field, bad.m_Problem});
    }
    // The explicit span type picks the version for BrokenContent, not this one again.
    ExpectEachReportedWhereItIs(std::span<const BrokenContent>(cases));
}

/*
 * Loads a small set of JSON content built in code, and the shipped content from disk, into a
 * ContentCatalogue, then checks both the values read and the errors returned. LoadFixture fills
 * the catalogue passed to it and hands back the errors, so a test looks at the errors before it
 * follows pointers from Find. The kBrokenCases rows pair an edit of the fixture with the file,
 * entry, field and message text expected of its error, and one test passes the whole table to
 * ExpectEachReportedWhereItIs. The last test breaks three files in one load to show that loading
 * goes on past the first error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ContentFixture.h"
#include "content/ContentCatalogue.h"
#include "content/StringTableChecks.h"
#include "platform/DataFolder.h"

namespace {

// Shorter names for the shared helpers. The auto here can deduce a type only while neither helper
// is overloaded.
const auto LoadFrom = LoadFixture;
const auto Describe = DescribeErrors;

TEST(ContentCheckTest, TheFixtureAndTheShippedContentPass) {
    ContentCatalogue fixture;
    const ContentErrors errors = LoadFrom(ContentFixture(), fixture);
    EXPECT_TRUE(errors.empty()) << Describe(errors);
    // The edits below address tile groups by position, from 0 for "Post" up to 5 for "Quay" in the
    // board tests, so a group added to the fixture changes this count and may shift those indices.
    EXPECT_EQ(fixture.m_TileGroups.GetTemplates().size(), 6u);

    // The whole check, as `sim content check` runs it: the content and its string tables.
    ContentCatalogue shipped;
    // One error list runs through both steps. CheckStringTables reads the loaded catalogue, so it
    // has to come after Load, and its errors join those that loading left in the list.
    ContentErrors shippedErrors;
    shipped.Load(std::string(SHOREGUARD_DATA_DIR) + "/content", shippedErrors);
    CheckStringTables(shipped, shippedErrors);
    EXPECT_TRUE(shippedErrors.empty()) << Describe(shippedErrors);
}

TEST(ContentCheckTest, FieldsAndReferencesAreRead) {
    ContentCatalogue catalogue;
    // ASSERT rather than EXPECT, because the lines below dereference what Find returns and would
    // follow a null pointer if the entries had not loaded.
    ASSERT_TRUE(LoadFrom(ContentFixture(), catalogue).empty());
    const Campaign* home = catalogue.m_Campaigns.Find("Home");
    ASSERT_NE(home, nullptr);
    // The size is asserted before index 3 is used, which would otherwise read past the end of a
    // shorter list.
    ASSERT_EQ(home->m_ContentTileGroups.size(), 5u);
    // Compares addresses: the name in the JSON has to resolve to the very template the catalogue
    // holds, not to an equal copy.
    EXPECT_EQ(home->m_ContentTileGroups[3], catalogue.m_TileGroups.Find("Pit"));
    EXPECT_EQ(home->m_ContentTileGroups[3]->m_Category, TileGroup::Category::Trap);
    EXPECT_EQ(home->m_ContentTileGroups[3]->m_Rarity, Rarity::Rare);
    EXPECT_EQ(catalogue.m_Campaigns.Find("Coast")->m_NumWaves, 12);
    // Rewards and relics carry the same m_IsRelic flag, and neither entry is edited here to set
    // it. What differs is the family, and so the file, that the entry comes from.
    EXPECT_TRUE(catalogue.m_Relics.Find("Bell")->m_IsRelic);
    EXPECT_FALSE(catalogue.m_Rewards.Find("Purse")->m_IsRelic);
    EXPECT_EQ(catalogue.m_Settings.m_FallbackTileTraps, catalogue.m_TileGroups.Find("Pit"));
}

// One broken thing each; the one error it gives must say where it is.
const BrokenContent kBrokenCases[] = {
    {"unknown reference",
     [](ContentFixture& a_Content) {
         // Only the second reference of the list is broken, so the expected field must carry its
         // zero-based index, m_ContentTileGroups[1], and not just the name of the list.
         a_Content["campaigns.json"][0]["m_ContentTileGroups"][1] = "Nowhere";
     },
     "campaigns.json", "\"Home\"", "m_ContentTileGroups[1]", "no tile group is named \"Nowhere\""},
    {"reference of the wrong type",
     [](ContentFixture& a_Content) { a_Content["guilds.json"][0]["m_StartTileGroupTemplate"] = 3; },
     "guilds.json", "\"Founders\"", "m_StartTileGroupTemplate",
     "expected the name of a tile group, found an integer"},
    {"missing field",
     [](ContentFixture& a_Content) { a_Content["tile-groups.json"][1].erase("m_Rarity"); },
     "tile-groups.json", "\"Lane\"", "m_Rarity", "missing field"},
    {"wrong type",
     [](ContentFixture& a_Content) { a_Content["guilds.json"][0]["m_StartCoins"] = "two"; },
     "guilds.json", "\"Founders\"", "m_StartCoins", "expected an integer, found a string"},
    {"value out of range",
     [](ContentFixture& a_Content) { a_Content["enemies.json"][0]["m_WaveCost"] = 0; },
     "enemies.json", "\"Crab\"", "m_WaveCost", "value 0 is below the minimum 1"},
    {"unknown enumeration name",
     [](ContentFixture& a_Content) { a_Content["tile-groups.json"][0]["m_Rarity"] = "Rarest"; },
     "tile-groups.json", "\"Post\"", "m_Rarity", "\"Rarest\" is not a rarity"},
    {"misspelt field",
     [](ContentFixture& a_Content) { a_Content["slots.json"][0]["m_RandomWieght"] = 2; },
     "slots.json", "\"High\"", "m_RandomWieght", "unknown field"},
    {"duplicate name",
     [](ContentFixture& a_Content) {
         // The new entry has its class and rarity filled in, so the repeated name is the only
         // thing wrong with it.
         a_Content["rewards.json"].push_back(
             {{"name", "Purse"}, {"m_Class", "RewardResource"}, {"m_Rarity", "Rare"}});
     },
     "rewards.json", "\"Purse\"", "name", "another reward already has this name"},
    {"one name for a reward and a relic",
     [](ContentFixture& a_Content) {
         // The clash is across two files: no other relic is called "Purse", but a reward is. The
         // error lands on the relic and its message points to rewards.json.
         a_Content["relics.json"][0]["name"] = "Purse";
         // The campaign's reference follows the new name. Left as it was, it would name a relic
         // that no longer exists and add a second error.
         a_Content["campaigns.json"][0]["m_ContentRelics"][0] = "Purse";
     },
     "relics.json", "\"Purse\"", "name", "a reward in rewards.json already has this name"},
    {"entry without a name",
     [](ContentFixture& a_Content) {
         // With no name to quote, the error falls back to the position in the file: "Crab" is
         // entry 0, so the added one is reported as "[1]".
         a_Content["enemies.json"].push_back({{"m_WaveCost", 2}});
     },
     "enemies.json", "[1]", "name", "missing field"},
    {"empty list a pick is made from",
     [](ContentFixture& a_Content) {
         a_Content["tile-shuffles.json"][0]["m_Category"] = platform::Json::array();
     },
     "tile-shuffles.json", "\"Mix\"", "m_Category", "the list is empty"},
    {"empty shuffle list",
     [](ContentFixture& a_Content) {
         // catalogue.json is a single object and not a list of entries, so the rows for it expect
         // an empty entry text and only a field.
         a_Content["catalogue.json"]["m_TileShuffleDescriptionsFirstHand"] =
             platform::Json::array();
     },
     "catalogue.json", "", "m_TileShuffleDescriptionsFirstHand", "the list is empty"},
    {"missing fallback",
     [](ContentFixture& a_Content) { a_Content["catalogue.json"].erase("m_FallbackTileTraps"); },
     "catalogue.json", "", "m_FallbackTileTraps", "missing field"},
    {"fallback of another category",
     [](ContentFixture& a_Content) { a_Content["catalogue.json"]["m_FallbackTileTraps"] = "Hut"; },
     "catalogue.json", "", "m_FallbackTileTraps", "stands in for the Trap category"},
    {"shuffle override switched on without a list",
     [](ContentFixture& a_Content) {
         a_Content["guilds.json"][0]["m_UseTileShuffleOverride"] = true;
         // The first-hand list is filled on purpose, which leaves m_TileShuffleOverrides as the
         // one empty list for the error to name.
         a_Content["guilds.json"][0]["m_TileShuffleOverridesFirstHand"] = {"Mix"};
     },
     "guilds.json", "\"Founders\"", "m_TileShuffleOverrides", "the list is empty"},
    {"exclusions that leave a shuffle empty",
     [](ContentFixture& a_Content) {
         // Takes away every category that "Mix" can pick from. The guild is blamed rather than the
         // shuffle, which is still usable without these exclusions.
         a_Content["guilds.json"][0]["m_ExcludedTileGroupCategories"] = {"Road", "Tower", "Flag",
                                                                         "Trap", "Other"};
     },
     "guilds.json", "\"Founders\"", "m_ExcludedTileGroupCategories",
     "leaves no category of tile shuffle \"Mix\""},
    {"two guilds of one type",
     [](ContentFixture& a_Content) {
         // A full copy keeps the rest of the entry valid, and the new name avoids the duplicate
         // name error, so only the shared m_GuildType is left to report.
         platform::Json second = a_Content["guilds.json"][0];
         second["name"] = "Second";
         a_Content["guilds.json"].push_back(second);
     },
     "guilds.json", "\"Second\"", "m_GuildType", "Founders is already given by \"Founders\""},
    {"no base game",
     [](ContentFixture& a_Content) { a_Content["campaigns.json"][0]["m_Type"] = "Arboretum"; },
     "campaigns.json", "", "m_Type", "no campaign of type BaseGame"},
    {"no rarity copies for the bags",
     [](ContentFixture& a_Content) {
         // Both entries go to 0, because a single rarity that still puts in a copy is enough to
         // satisfy this check.
         a_Content["rarities.json"][0]["m_NumCopiesPerBag"] = 0;
         a_Content["rarities.json"][1]["m_NumCopiesPerBag"] = 0;
     },
     "rarities.json", "", "m_NumCopiesPerBag", "no rarity puts a copy into the rarity bags"},
    {"daily pool left empty",
     [](ContentFixture& a_Content) {
         a_Content["catalogue.json"]["m_DailyModeModifierChallengeTemplates"] =
             platform::Json::array();
     },
     "catalogue.json", "", "m_DailyModeModifierChallengeTemplates", "the list is empty"},
    {"daily pool without a negative modifier",
     [](ContentFixture& a_Content) {
         // The list is filled this time, so the emptiness check of the row above passes and the
         // error comes from the lack of a Negative challenge.
         a_Content["catalogue.json"]["m_DailyModeModifierChallengeTemplates"] = {"Winds"};
     },
     "catalogue.json", "", "m_DailyModeModifierChallengeTemplates", "holds no Negative challenge"},
    {"missing file", [](ContentFixture& a_Content) { a_Content.Remove("slots.json"); },
     "slots.json", "", "", "the file is missing"},
    {"file that is not a list",
     [](ContentFixture& a_Content) { a_Content["slots.json"] = platform::Json::object(); },
     "slots.json", "", "", "expected a list of entries, found an object"},
};

TEST(ContentCheckTest, EachBrokenThingIsReportedWhereItIs) {
    ExpectEachReportedWhereItIs(kBrokenCases);
}

TEST(ContentCheckTest, EveryProblemIsCollected) {
    ContentFixture content;
    content["guilds.json"][0]["m_StartCoins"] = "two";
    // Below the minimum of 1 that the table above shows for this field.
    content["enemies.json"][0]["m_WaveCost"] = -3;
    content["tile-groups.json"][0]["m_Category"] = "Castle";
    ContentCatalogue catalogue;
    const ContentErrors errors = LoadFrom(content, catalogue);
    // A load that stopped at its first error would give 1 here. The assertion also guards the use
    // of errors[0] below.
    ASSERT_EQ(errors.size(), 3u) << Describe(errors);
    // Pins the whole text, with file, entry, field and message joined by colons, and also the
    // order: the guild's error comes before those of the enemy and the tile group.
    EXPECT_EQ(errors[0].ToString(),
              "guilds.json: entry \"Founders\": m_StartCoins: expected an integer, found a string");
}

}  // namespace

/*
 * Covers the content that describes the board: tile groups with their tiles and paths, guild start
 * islands, tiles, relics, pickups, game modes and achievements. The first test extends a valid
 * fixture and follows the loaded pointers to see that nested records and drawn shapes arrive
 * intact. The table then breaks one thing per row, some in the form of a single field and some in
 * how entries fit together, and ExpectEachReportedWhereItIs compares the errors with the file,
 * entry, field and message text in the row.
 */
#include <gtest/gtest.h>

#include <string>

#include "ContentFixture.h"
#include "content/ContentCatalogue.h"

namespace {

TEST(ContentChecksBoardTest, NestedRecordsShapesAndArtifactClassesAreRead) {
    ContentFixture content;
    // Entry 0 of rewards.json is "Purse", whose values are read back at the end of this test.
    content["rewards.json"][0]["m_Stats"] = {{"m_ShopPriceReduction", 2},
                                             {"m_CanPlaceWaterOutside", true}};
    // The outermost braces make the list and the next ones its single object. With one pair fewer
    // the value would be a bare object where a list of stacks is wanted.
    content["rewards.json"][0]["m_ResourceStacks"] = {{{"m_Resource", "Bridges"}, {"m_Amount", 3}}};
    ContentCatalogue catalogue;
    const ContentErrors errors = LoadFixture(content, catalogue);
    ASSERT_TRUE(errors.empty()) << DescribeErrors(errors);

    const TileGroup* quay = catalogue.m_TileGroups.Find("Quay");
    // Asserted before the elements are read, since indexing past the end of a vector is undefined.
    ASSERT_EQ(quay->m_Tiles.size(), 2u);
    EXPECT_EQ(quay->m_Tiles[1].m_Tile, catalogue.m_Tiles.Find("Road"));
    // The parentheses keep the comma inside the braces from being taken as a separator between
    // macro arguments.
    EXPECT_EQ(quay->m_Tiles[1].m_Offset, (GridPosition{0, 1}));
    EXPECT_EQ(quay->m_Tiles[0].m_Offset, (GridPosition{0, 0}));
    ASSERT_EQ(quay->m_Paths.size(), 1u);
    EXPECT_EQ(quay->m_Paths[0].m_StartDirection, (GridPosition{0, 1}));

    // The picture is drawn top row first; row 0 of the texture is its bottom row.
    const ShapeTexture& shape = catalogue.m_Guilds.Find("Founders")->m_StartGroundLookupTexture;
    ASSERT_EQ(shape.m_Width, 3);
    ASSERT_EQ(shape.m_Height, 2);
    // Rows read in the order they are drawn would swap the answers for (0, 0) and (0, 1), so this
    // pair of checks catches a missing flip.
    EXPECT_TRUE(shape.IsBright(0, 0));
    EXPECT_FALSE(shape.IsBright(0, 1));
    EXPECT_TRUE(shape.IsBright(1, 1));

    const Reward* purse = catalogue.m_Rewards.Find("Purse");
    EXPECT_EQ(purse->m_Stats.m_ShopPriceReduction, 2);
    EXPECT_TRUE(purse->m_Stats.m_CanPlaceWaterOutside);
    // Exactly one stack, matching the one object put into the list above.
    ASSERT_EQ(purse->m_ResourceStacks.size(), 1u);
    EXPECT_EQ(purse->m_ResourceStacks[0].m_Resource, Resource::Bridges);
    // A relic is worn by the class of the artifact it names.
    EXPECT_EQ(catalogue.m_Relics.Find("Bell")->m_ArtifactClass, "ArtifactDuplicateDestroyedTiles");
}

// Returns a reference into the fixture, so an edit through it changes the content that is loaded.
// The position is fixed: "Quay" has to stay the sixth entry of tile-groups.json.
platform::Json& Quay(ContentFixture& a_Content) {
    return a_Content["tile-groups.json"][5];
}

// Errors inside a record give the full path to the spot, such as m_Tiles[0].m_Offset. Errors about
// how several records fit together name the list or field that the rule belongs to.
const BrokenContent kBrokenCases[] = {
    {"a cell that is not a pair",
     [](ContentFixture& a_Content) { Quay(a_Content)["m_Tiles"][0]["m_Offset"] = {1}; },
     "tile-groups.json", "\"Quay\"", "m_Tiles[0].m_Offset", "expected a cell as [x, y]"},
    {"a misspelt field inside a record",
     [](ContentFixture& a_Content) { Quay(a_Content)["m_Tiles"][0]["m_Rotaton"] = 1; },
     "tile-groups.json", "\"Quay\"", "m_Tiles[0].m_Rotaton", "unknown field"},
    {"a record that is not an object",
     [](ContentFixture& a_Content) { Quay(a_Content)["m_Tiles"][1] = "Road"; }, "tile-groups.json",
     "\"Quay\"", "m_Tiles[1]", "expected an object, found a string"},
    {"a reference inside a record",
     [](ContentFixture& a_Content) { Quay(a_Content)["m_Tiles"][0]["m_Tile"] = "Castle"; },
     "tile-groups.json", "\"Quay\"", "m_Tiles[0].m_Tile", "no tile is named \"Castle\""},
    {"two tiles on one cell",
     [](ContentFixture& a_Content) {
         // Moves the second tile from [0, 1] onto [0, 0], where the first tile already stands.
         Quay(a_Content)["m_Tiles"][1]["m_Offset"] = {0, 0};
     },
     "tile-groups.json", "\"Quay\"", "m_Tiles", "two tiles stand on the cell [0, 0]"},
    {"a crystal beside its road",
     [](ContentFixture& a_Content) {
         // The tiles of "Quay" stand on [0, 0] and [0, 1], so a path marker on [1, 0] has no tile
         // under it.
         Quay(a_Content)["m_Paths"][0]["m_Offset"] = {1, 0};
     },
     "tile-groups.json", "\"Quay\"", "m_Paths", "stands on no road tile"},
    {"a tower card without a tower",
     [](ContentFixture& a_Content) {
         // "Post" keeps its category and loses its tower tile. The error therefore names
         // m_Category, the claim that no longer holds, and not the tile that was changed.
         a_Content["tile-groups.json"][0]["m_Tiles"][0]["m_Tile"] = "Hut";
     },
     "tile-groups.json", "\"Post\"", "m_Category", "holds no TileTower tile"},
    {"a road card with a building",
     [](ContentFixture& a_Content) {
         // The building gets an offset of its own, because sharing the road's cell would bring in
         // the error about two tiles on one cell.
         a_Content["tile-groups.json"][1]["m_Tiles"].push_back(
             {{"m_Tile", "Hut"}, {"m_Offset", {1, 0}}});
     },
     "tile-groups.json", "\"Lane\"", "m_Category", "\"Hut\", which is not a road tile"},
    {"a played card without tiles",
     [](ContentFixture& a_Content) {
         // The entry leaves out m_Tiles, and the error expected is not on this entry but on the
         // campaign that plays it, which is why the next line is needed.
         a_Content["tile-groups.json"].push_back(
             {{"name", "Blank"}, {"m_Rarity", "Common"}, {"m_Category", "Other"}});
         a_Content["campaigns.json"][0]["m_ContentTileGroups"].push_back("Blank");
     },
     "campaigns.json", "\"Home\"", "m_ContentTileGroups", "\"Blank\" holds no tile"},
    {"a new lane without a crystal",
     [](ContentFixture& a_Content) {
         // "Lane" is a valid card elsewhere. It fails here because a new lane needs a path marker,
         // which the card lacks.
         a_Content["guilds.json"][0]["m_NewPathTileGroups"] = {"Lane"};
     },
     "guilds.json", "\"Founders\"", "m_NewPathTileGroups", "\"Lane\" has no path marker"},
    {"a new lane scheduled from an empty list",
     [](ContentFixture& a_Content) {
         // Leaves m_NewPathTileGroups alone. The unedited fixture loads without errors, so that
         // list may be empty until an encounter of category Newpath has to draw from it.
         a_Content["guilds.json"][0]["m_EncountersMultiLane"] = {
             {{"m_WaveIndex", 4}, {"m_Category", "Newpath"}}};
     },
     "guilds.json", "\"Founders\"", "m_NewPathTileGroups",
     "the list is empty, but a new lane is drawn from it"},
    {"a guild without a start card",
     [](ContentFixture& a_Content) {
         a_Content["guilds.json"][0].erase("m_StartTileGroupTemplate");
     },
     "guilds.json", "\"Founders\"", "m_StartTileGroupTemplate", "missing field"},
    {"a start island of sea only",
     [](ContentFixture& a_Content) {
         // Both rows are equally wide and use a known mark, so the shape itself can be read and
         // only the lack of a '#' is wrong.
         a_Content["guilds.json"][0]["m_StartGroundLookupTexture"] = {"...", "..."};
     },
     "guilds.json", "\"Founders\"", "m_StartGroundLookupTexture", "no ground"},
    {"a ragged start island",
     [](ContentFixture& a_Content) {
         // Rows are counted from 0 in the order drawn: row 1 is the second string, 1 pixel wide
         // against the 3 of the first.
         a_Content["guilds.json"][0]["m_StartGroundLookupTexture"] = {"###", "#"};
     },
     "guilds.json", "\"Founders\"", "m_StartGroundLookupTexture", "row 1 is 1 pixels wide"},
    {"a start island drawn with other marks",
     [](ContentFixture& a_Content) {
         // The single row rules out a difference in width, leaving the 'x' as the only thing to
         // report.
         a_Content["guilds.json"][0]["m_StartGroundLookupTexture"] = {"#x#"};
     },
     "guilds.json", "\"Founders\"", "m_StartGroundLookupTexture", "holds 'x'"},
    {"a tower tile without its tower",
     [](ContentFixture& a_Content) {
         // The type alone is not enough: the tile must also name a tower template, whose type then
         // has to match, as the next row shows.
         a_Content["tiles.json"].push_back(
             {{"name", "Bow Two"}, {"m_Class", "TileTower"}, {"m_TowerType", "Arrow"}});
     },
     "tiles.json", "\"Bow Two\"", "m_TowerTemplate", "names the tower it attacks with"},
    {"a tower tile of another type than its tower",
     [](ContentFixture& a_Content) { a_Content["tiles.json"][0]["m_TowerType"] = "Sniper"; },
     "tiles.json", "\"Bow\"", "m_TowerType", "Sniper, but tower \"Bow\" is of type Arrow"},
    {"a flag without a range",
     [](ContentFixture& a_Content) { a_Content["tiles.json"][3].erase("m_RangeTemplate"); },
     "tiles.json", "\"Flag\"", "m_RangeTemplate", "names the range of ground it raises"},
    {"a relic without an artifact",
     [](ContentFixture& a_Content) { a_Content["relics.json"][0].erase("m_ArtifactTemplate"); },
     "relics.json", "\"Bell\"", "m_ArtifactTemplate", "naming the artifact it equips"},
    {"a mystery pickup with nothing inside",
     [](ContentFixture& a_Content) {
         // m_PossiblePickups is left out rather than given as empty, yet the error is about an
         // empty list and not a missing field.
         a_Content["pickups.json"].push_back(
             {{"name", "Barrel"}, {"m_Class", "PickupRandomPickup"}});
     },
     "pickups.json", "\"Barrel\"", "m_PossiblePickups", "the list is empty"},
    {"a game mode without a description",
     [](ContentFixture& a_Content) { a_Content["game-modes.json"].erase(2); }, "game-modes.json",
     "", "m_Type", "no entry describes the Daily mode"},
    {"a mode described twice",
     [](ContentFixture& a_Content) {
         // A fresh name avoids the duplicate name error. The later of the two entries is the one
         // blamed.
         a_Content["game-modes.json"].push_back({{"name", "Again"}, {"m_Type", "Gauntlet"}});
     },
     "game-modes.json", "\"Again\"", "m_Type", "Gauntlet is already described"},
    {"two achievements saved under one type",
     [](ContentFixture& a_Content) {
         // Both entries are valid alone. The first one claims the type, so the error falls on
         // "Two".
         for (const char* name : {"One", "Two"}) {
             a_Content["achievements.json"].push_back(
                 {{"name", name}, {"m_Class", "AchievementGameComplete"}, {"m_Type", "Spearhead"}});
         }
     },
     "achievements.json", "\"Two\"", "m_Type", "Spearhead is already the type"},
};

TEST(ContentChecksBoardTest, EachBrokenThingIsReportedWhereItIs) {
    ExpectEachReportedWhereItIs(kBrokenCases);
}

}  // namespace

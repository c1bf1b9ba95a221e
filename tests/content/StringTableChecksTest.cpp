/*
 * Checks that faults in the string tables, and content keys that the tables don't hold, are
 * reported with the right file, entry, field and message. Two tables of cases each make one kind
 * of fault in otherwise good content and go through a shared helper that compares the report. The
 * first covers damaged or misplaced tables and keys, the second the table that each content family
 * reads its texts from. A last test loads good content with a partial translation and expects no
 * error, so the checks can't pass by reporting too much.
 */
#include <gtest/gtest.h>

#include <string>

#include "ContentFixture.h"
#include "content/ContentCatalogue.h"

namespace {

// Relative to the content folder, which the string tables lie beside. The same spelling is used to
// edit the fixture and to match the file named in the report.
constexpr const char* kUi = "../strings/en/UI.json";

// Each row gives a label, the edit that does the damage, then the file, entry and field to be
// named and a part of the message. An empty entry or field means that the fault belongs to the
// whole file. Entries are written with their quotes, as the reports show them.
const BrokenContent kBrokenTables[] = {
    {"an English table left out",
     [](ContentFixture& a_Content) { a_Content.Remove("../strings/en/Tutorial.json"); },
     "../strings/en/Tutorial.json", "", "", "the table is missing"},
    {"no English at all",
     [](ContentFixture& a_Content) {
         // All seven tables go, not just one. The report then names the folder rather than a
         // single file, unlike the row above, where one missing table is named itself.
         for (const char* table : {"UI", "Encounters", "Campaigns", "Tutorial", "Achievements",
                                   "Challenges", "Other"}) {
             a_Content.Remove("../strings/en/" + std::string(table) + ".json");
         }
     },
     "../strings/en", "", "", "no English string tables"},
    {"a table that is not JSON",
     [](ContentFixture& a_Content) {
         // An unfinished object can't be held as a JSON value, so the table is taken out and the
         // same path is given raw text.
         a_Content.Remove(kUi);
         a_Content.Text(kUi) = "{\"UI_Button_Place\": ";
     },
     kUi, "", "", "not valid JSON"},
    {"a table that is not an object",
     [](ContentFixture& a_Content) { a_Content[kUi] = platform::Json::array({"Place"}); }, kUi, "",
     "", "expected an object of keys and texts, found a list"},
    {"an entry that is no text",
     [](ContentFixture& a_Content) { a_Content[kUi]["UI_Button_Place"] = 3; }, kUi,
     "\"UI_Button_Place\"", "", "expected a text or an object with \"text\" and \"note\""},
    {"an entry with a note but no text",
     [](ContentFixture& a_Content) {
         // The object form is accepted, but its text is required: the key is reported as the entry
         // and "text" as the field.
         a_Content[kUi]["UI_Button_Place"] = {{"note", "The button under the hand."}};
     },
     kUi, "\"UI_Button_Place\"", "text", "missing field"},
    {"a note that is no text",
     [](ContentFixture& a_Content) {
         // The text is good here, so the report has to point at the note alone.
         a_Content[kUi]["UI_Button_Place"] = {{"text", "Place"}, {"note", 2}};
     },
     kUi, "\"UI_Button_Place\"", "note", "expected a string, found an integer"},
    {"a file named like no table",
     [](ContentFixture& a_Content) { a_Content.Text("../strings/en/Menus.json") = "{}"; },
     "../strings/en/Menus.json", "", "", "not one of the string tables"},
    {"a damaged translation",
     [](ContentFixture& a_Content) { a_Content.Text("../strings/de/UI.json") = "[]"; },
     "../strings/de/UI.json", "", "", "expected an object of keys and texts"},
    {"a key no English table has",
     [](ContentFixture& a_Content) {
         // The key is in no table, and the fault is put on the tile that uses it, not on the
         // table. The message still names the table where the key was looked up.
         a_Content["tiles.json"][0]["m_LocalizedName"] = "Tile_Bow_Name";
     },
     "tiles.json", "\"Bow\"", "m_LocalizedName",
     "no English text has the key \"Tile_Bow_Name\": ../strings/en/Other.json lacks it"},
    {"a key in another table than its family reads",
     [](ContentFixture& a_Content) {
         // Both edits are needed. With the tile's key alone this would be the plain missing key of
         // the row above; adding it to the UI table shows that a key found elsewhere doesn't
         // count, and that the message says where it is.
         a_Content["tiles.json"][0]["m_LocalizedName"] = "Tile_Bow_Name";
         a_Content[kUi]["Tile_Bow_Name"] = "Bow";
     },
     "tiles.json", "\"Bow\"", "m_LocalizedName",
     "it is in ../strings/en/UI.json, which these texts are not read from"},
};

TEST(StringTableChecksTest, EachBrokenTableOrKeyIsReportedWhereItIs) {
    ExpectEachReportedWhereItIs(kBrokenTables);
}

// Every family that names texts, each looked up in the table the game reads it from.
const BadValue kMissingKeys[] = {
    {"campaigns.json", "/0/m_LocalizedName", "Missing_Key", "\"Home\"", "m_LocalizedName",
     "no English text has the key \"Missing_Key\": ../strings/en/Campaigns.json lacks it"},
    {"campaigns.json", "/0/m_LocalizedDescritption", "Missing_Key", "\"Home\"",
     "m_LocalizedDescritption", "../strings/en/Campaigns.json lacks it"},
    {"guilds.json", "/0/m_LocalizedDescription", "Missing_Key", "\"Founders\"",
     "m_LocalizedDescription", "../strings/en/Campaigns.json lacks it"},
    {"encounters.json", "/0/m_LocalizedName", "Missing_Key", "\"Crate\"", "m_LocalizedName",
     "../strings/en/Encounters.json lacks it"},
    {"challenges.json", "/1/m_LocalizedDescription", "Missing_Key", "\"Fog\"",
     "m_LocalizedDescription", "../strings/en/Challenges.json lacks it"},
    {"achievements.json", "/0",
     platform::Json({{"name", "Spear"},
                     {"m_Class", "AchievementGameComplete"},
                     {"m_Type", "Spearhead"},
                     {"m_LocalizedName", "Missing_Key"}}),
     "\"Spear\"", "m_LocalizedName", "../strings/en/Achievements.json lacks it"},
    {"game-modes.json", "/2/m_LocalizedName", "Missing_Key", "\"Daily\"", "m_LocalizedName",
     "../strings/en/UI.json lacks it"},
    {"game-modes-endless.json", "/1/m_LocalizedDescription", "Missing_Key", "\"Endless Single\"",
     "m_LocalizedDescription", "../strings/en/UI.json lacks it"},
    {"tiles.json", "/3/m_LocalizedDescription", "Missing_Key", "\"Flag\"", "m_LocalizedDescription",
     "../strings/en/Other.json lacks it"},
    {"rewards.json", "/0/m_LocalizedName", "Missing_Key", "\"Purse\"", "m_LocalizedName",
     "../strings/en/Other.json lacks it"},
    {"relics.json", "/0/m_LocalizedDescription", "Missing_Key", "\"Bell\"",
     "m_LocalizedDescription", "../strings/en/Other.json lacks it"},
    {"artifacts.json", "/0/m_LocalizedName", "Missing_Key", "\"Ring\"", "m_LocalizedName",
     "../strings/en/Other.json lacks it"},
    {"slots.json", "/0/m_LocalizedName", "Missing_Key", "\"High\"", "m_LocalizedName",
     "../strings/en/Other.json lacks it"},
    {"pickups.json", "/0",
     platform::Json(
         {{"name", "Gold"}, {"m_Class", "PickupCurrency"}, {"m_LocalizedName", "Missing_Key"}}),
     "\"Gold\"", "m_LocalizedName", "../strings/en/Other.json lacks it"},
    {"enemies.json", "/0/m_LocalizedName", "Missing_Key", "\"Crab\"", "m_LocalizedName",
     "../strings/en/Other.json lacks it"},
    // Abilities name theirs in fields of their own.
    {"abilities.json", "/0",
     platform::Json({{"name", "Reroll"},
                     {"m_Class", "AbilityReroll"},
                     {"m_ManaCost", 2},
                     {"m_Title", "Missing_Key"}}),
     "\"Reroll\"", "m_Title", "../strings/en/Other.json lacks it"},
};

// The key is one that no table holds, so the table named in the message shows where each family
// looks. Campaigns and guilds share one table and both game mode files use the UI table, while
// tiles, relics, enemies and several others use Other. A family moved to another table needs its
// row changed here. Rows whose path is just "/0" put in a whole entry instead of one field.
TEST(StringTableChecksTest, EachFamilysKeysAreLookedUpInItsOwnTable) {
    ExpectEachReportedWhereItIs(kMissingKeys);
}

// A translation may leave tables and keys out: they read in English.
TEST(StringTableChecksTest, KeysTheirTablesHoldAndPartialTranslationsPass) {
    ContentFixture content;
    // A key in the content and its text in Other.json belong together; without the next statement
    // this tile would be reported as in the broken rows above.
    content["tiles.json"][0]["m_LocalizedName"] = "Tile_Bow_Name";
    content["../strings/en/Other.json"]["Tile_Bow_Name"] = {{"text", "Bow"},
                                                            {"note", "A tower tile."}};
    // German has this one table with one key, given as a bare string, while the English text uses
    // the object form with a note. Both forms are accepted.
    content.Text("../strings/de/Other.json") = R"({"Tile_Bow_Name": "Bogen"})";
    // A plain text file beside the tables is no error, whereas a JSON file with an unknown table
    // name in the English folder is one.
    content.Text("../strings/de/README.txt") = "Notes for the translators.";
    ContentCatalogue catalogue;
    const ContentErrors errors = LoadFixture(content, catalogue);
    EXPECT_TRUE(errors.empty()) << DescribeErrors(errors);
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentFixture.h"
#include "content/ContentCatalogue.h"

namespace {

constexpr const char* kUi = "../strings/en/UI.json";

const BrokenContent kBrokenTables[] = {
    {"an English table left out",
     [](ContentFixture& a_Content) { a_Content.Remove("../strings/en/Tutorial.json"); },
     "../strings/en/Tutorial.json", "", "", "the table is missing"},
    {"no English at all",
     [](ContentFixture& a_Content) {
         for (const char* table : {"UI", "Encounters", "Campaigns", "Tutorial", "Achievements",
                                   "Challenges", "Other"}) {
             a_Content.Remove("../strings/en/" + std::string(table) + ".json");
         }
     },
     "../strings/en", "", "", "no English string tables"},
    {"a table that is not JSON",
     [](ContentFixture& a_Content) {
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
         a_Content[kUi]["UI_Button_Place"] = {{"note", "The button under the hand."}};
     },
     kUi, "\"UI_Button_Place\"", "text", "missing field"},
    {"a note that is no text",
     [](ContentFixture& a_Content) {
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
         a_Content["tiles.json"][0]["m_LocalizedName"] = "Tile_Bow_Name";
     },
     "tiles.json", "\"Bow\"", "m_LocalizedName",
     "no English text has the key \"Tile_Bow_Name\": ../strings/en/Other.json lacks it"},
    {"a key in another table than its family reads",
     [](ContentFixture& a_Content) {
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
struct NamedKey {
    const char* m_File;
    const char* m_Pointer;
    const char* m_Entry;
    const char* m_Field;
    const char* m_Table;
};

const NamedKey kNamedKeys[] = {
    {"campaigns.json", "/0/m_LocalizedName", "\"Home\"", "m_LocalizedName", "Campaigns"},
    {"campaigns.json", "/0/m_LocalizedDescritption", "\"Home\"", "m_LocalizedDescritption",
     "Campaigns"},
    {"guilds.json", "/0/m_LocalizedDescription", "\"Founders\"", "m_LocalizedDescription",
     "Campaigns"},
    {"encounters.json", "/0/m_LocalizedName", "\"Crate\"", "m_LocalizedName", "Encounters"},
    {"challenges.json", "/1/m_LocalizedDescription", "\"Fog\"", "m_LocalizedDescription",
     "Challenges"},
    {"game-modes.json", "/2/m_LocalizedName", "\"Daily\"", "m_LocalizedName", "UI"},
    {"game-modes-endless.json", "/1/m_LocalizedDescription", "\"Endless Single\"",
     "m_LocalizedDescription", "UI"},
    {"tiles.json", "/3/m_LocalizedDescription", "\"Flag\"", "m_LocalizedDescription", "Other"},
    {"rewards.json", "/0/m_LocalizedName", "\"Purse\"", "m_LocalizedName", "Other"},
    {"relics.json", "/0/m_LocalizedDescription", "\"Bell\"", "m_LocalizedDescription", "Other"},
    {"artifacts.json", "/0/m_LocalizedName", "\"Ring\"", "m_LocalizedName", "Other"},
    {"slots.json", "/0/m_LocalizedName", "\"High\"", "m_LocalizedName", "Other"},
    {"enemies.json", "/0/m_LocalizedName", "\"Crab\"", "m_LocalizedName", "Other"},
};

TEST(StringTableChecksTest, EachFamilysKeysAreLookedUpInItsOwnTable) {
    std::vector<std::string> names;
    std::vector<std::string> problems;
    for (const NamedKey& key : kNamedKeys) {
        names.push_back(std::string(key.m_File) + key.m_Pointer);
        problems.push_back("no English text has the key \"Missing_Key\": ../strings/en/" +
                           std::string(key.m_Table) + ".json lacks it");
    }
    std::vector<BrokenContent> cases;
    for (std::size_t i = 0; i < std::size(kNamedKeys); ++i) {
        const NamedKey& key = kNamedKeys[i];
        cases.push_back({names[i].c_str(),
                         [&key](ContentFixture& a_Content) {
                             a_Content[key.m_File][platform::Json::json_pointer(key.m_Pointer)] =
                                 "Missing_Key";
                         },
                         key.m_File, key.m_Entry, key.m_Field, problems[i].c_str()});
    }
    // Abilities name theirs in fields of their own.
    cases.push_back({"an ability's title",
                     [](ContentFixture& a_Content) {
                         a_Content["abilities.json"].push_back({{"name", "Reroll"},
                                                                {"m_Class", "AbilityReroll"},
                                                                {"m_ManaCost", 2},
                                                                {"m_Title", "Missing_Key"}});
                     },
                     "abilities.json", "\"Reroll\"", "m_Title",
                     "no English text has the key \"Missing_Key\": ../strings/en/Other.json"});
    ExpectEachReportedWhereItIs(cases);
}

// A translation may leave tables and keys out: they read in English.
TEST(StringTableChecksTest, KeysTheirTablesHoldAndPartialTranslationsPass) {
    ContentFixture content;
    content["tiles.json"][0]["m_LocalizedName"] = "Tile_Bow_Name";
    content["../strings/en/Other.json"]["Tile_Bow_Name"] = {{"text", "Bow"},
                                                            {"note", "A tower tile."}};
    content.Text("../strings/de/Other.json") = R"({"Tile_Bow_Name": "Bogen"})";
    content.Text("../strings/de/README.txt") = "Notes for the translators.";
    ContentCatalogue catalogue;
    const ContentErrors errors = LoadFixture(content, catalogue);
    EXPECT_TRUE(errors.empty()) << DescribeErrors(errors);
}

}  // namespace

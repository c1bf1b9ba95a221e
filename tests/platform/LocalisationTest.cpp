/*
 * Writes string tables as JSON files, one folder per language, loads them and looks texts up, with
 * the captured log showing which faults were reported. The fixture's tests write their files first
 * and then call Load, and many clear the log in between so that they count only the lines they
 * cause. Lookups go from the selected language to English and end at the key itself, which makes a
 * missing text visible as its key. The last test stands outside the fixture and loads the game's
 * own tables.
 */
#include "platform/Localisation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"

namespace {

using platform::DataFolder;
using platform::Localisation;

// Members are destroyed in reverse order, so the localisation goes before the log capture and the
// folder it was loaded from.
class LocalisationTest : public ::testing::Test {
protected:
    // Writes <folder>/<language>/<table>.json, replacing an earlier file of that name. A failed
    // ASSERT leaves only this helper, so the calling test carries on.
    void WriteTable(const std::string& a_Language, const std::string& a_Table,
                    const std::string& a_Text) {
        const std::string folder = DataFolder::Join(m_Folder.GetPath(), a_Language);
        ASSERT_TRUE(platform::FileSystem::CreateFolders(folder));
        ASSERT_TRUE(platform::FileSystem::WriteFileAtomic(
            DataFolder::Join(folder, a_Table + ".json"), a_Text));
    }

    // English and a partial German, the way a translation in progress looks.
    void LoadTwoLanguages() {
        WriteTable("en", "UI", R"({"Play": "Play", "Quit": "Quit", "Back": "Back"})");
        WriteTable("en", "Other", R"({"Play": "Play the other way"})");
        // German lacks "Quit" and the whole "Other" table, and its "Back" is empty: three
        // different ways to end up at the English text.
        WriteTable("de", "UI", R"({"Play": "Spielen", "Back": ""})");
        m_Localisation.Load(m_Folder.GetPath());
        // Drops whatever the load reported, so the tests count only later lines.
        m_Log.Clear();
    }

    // Must join the parts just as WriteTable does, because the tests search the log for this exact
    // path.
    std::string FilePath(const std::string& a_Language, const std::string& a_Table) const {
        return DataFolder::Join(DataFolder::Join(m_Folder.GetPath(), a_Language),
                                a_Table + ".json");
    }

    platform::ScopedDataFolder m_Folder;
    platform::ScopedLogCapture m_Log;
    Localisation m_Localisation;
};

TEST_F(LocalisationTest, LooksUpTheSelectedLanguageThenEnglishThenTheKey) {
    LoadTwoLanguages();
    m_Localisation.SelectLanguage("de");
    EXPECT_EQ(m_Localisation.GetSelectedLanguage(), "de");

    struct Case {
        const char* m_Table;
        const char* m_Key;
        const char* m_Text;
    };
    // The "Other" row proves the step to English, since its text differs from its key. The last
    // two rows find nothing in either language and get the key back.
    const Case cases[] = {
        {"UI", "Play", "Spielen"},
        {"UI", "Quit", "Quit"},                   // not translated yet
        {"UI", "Back", "Back"},                   // left empty by the translator
        {"Other", "Play", "Play the other way"},  // German has no such table
        {"UI", "Nowhere", "Nowhere"},
        {"NoSuchTable", "Play", "Play"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.m_Key);
        EXPECT_EQ(m_Localisation.GetString(test.m_Table, test.m_Key), test.m_Text);
    }

    // Switching takes effect without loading again.
    m_Localisation.SelectLanguage("en");
    EXPECT_EQ(m_Localisation.GetString("UI", "Play"), "Play");
}

// Three rounds ask for two missing texts, six lookups in all, yet two lines are logged. The same
// key in another table is reported separately, and "Play", which is found, adds nothing.
TEST_F(LocalisationTest, MissingTextIsLoggedOncePerTableAndKey) {
    LoadTwoLanguages();
    for (int frame = 0; frame < 3; ++frame) {
        m_Localisation.GetString("UI", "Nowhere");
        m_Localisation.GetString("Other", "Nowhere");
        m_Localisation.GetString("UI", "Play");
    }
    EXPECT_EQ(m_Log.GetLines().size(), 2u);
    EXPECT_EQ(m_Log.Count("\"Nowhere\" in table \"UI\""), 1);
    EXPECT_EQ(m_Log.Count("\"Nowhere\" in table \"Other\""), 1);

    // A new load starts a new report.
    m_Localisation.Load(m_Folder.GetPath());
    m_Localisation.GetString("UI", "Nowhere");
    // The log was not cleared in between, so the count goes from one to two.
    EXPECT_EQ(m_Log.Count("\"Nowhere\" in table \"UI\""), 2);
}

TEST_F(LocalisationTest, UnknownLanguageFallsBackToEnglish) {
    LoadTwoLanguages();
    EXPECT_EQ(m_Localisation.GetAvailableLanguages(), (std::vector<std::string>{"de", "en"}));
    // German is selected first, so ending at "en" shows that an unknown language does not simply
    // leave the earlier choice in place.
    m_Localisation.SelectLanguage("de");
    m_Localisation.SelectLanguage("fr");
    EXPECT_EQ(m_Localisation.GetSelectedLanguage(), "en");
    EXPECT_EQ(m_Log.Count("\"fr\""), 1);
    EXPECT_EQ(m_Localisation.GetString("UI", "Play"), "Play");
}

TEST_F(LocalisationTest, SystemLanguageIsUsedWhenAvailable) {
    LoadTwoLanguages();
    struct Case {
        const char* m_Locale;
        const char* m_Language;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "de"}, {"de", "de"}, {"fr_FR.UTF-8", "en"}, {"C", "en"}, {"", "en"}};
    // The old value is copied into a string because a later setenv may invalidate the pointer that
    // getenv returned.
    std::optional<std::string> old;
    if (const char* value = std::getenv("LC_ALL")) {
        old = value;
    }
    // The two other variables are emptied so that LC_ALL alone decides. "de_DE.UTF-8" gives "de",
    // while a language without a table folder, "C" and an empty value give English.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.m_Locale);
        ::setenv("LC_ALL", test.m_Locale, 1);
        ::setenv("LC_MESSAGES", "", 1);
        ::setenv("LANG", "", 1);
        // Starting from German makes the cases that expect "en" prove a real change.
        m_Localisation.SelectLanguage("de");
        // No stored choice means the system's.
        m_Localisation.SelectLanguage("");
        EXPECT_EQ(m_Localisation.GetSelectedLanguage(), test.m_Language);
    }
    // Puts the old value back, or removes the variable if it was not set before.
    old ? ::setenv("LC_ALL", old->c_str(), 1) : ::unsetenv("LC_ALL");
}

// A fault in one entry must not cost its neighbours. m_BadLoads tells whether the faulty entry
// still has a usable text: a fault in "text" drops it, while an unknown field or a bad "note" is
// reported and the text "fine" is kept.
TEST_F(LocalisationTest, FaultyEntriesAreReportedAndTheRestLoads) {
    struct Case {
        const char* m_Text;
        const char* m_Message;
        bool m_BadLoads;
    };
    const Case cases[] = {
        {R"({"Bad": 5, "Good": "ok"})", R"(entry "Bad": expected a text or an object)", false},
        {R"({"Bad": {"text": 5}, "Good": "ok"})",
         R"(entry "Bad": field "text" must be a string, got an integer)", false},
        {R"({"Bad": {"note": "x"}, "Good": "ok"})", R"(entry "Bad": field "text" is missing)",
         false},
        {R"({"Bad": {"text": "fine", "colour": 1}, "Good": "ok"})",
         R"(entry "Bad": unknown field "colour")", true},
        {R"({"Bad": {"text": "fine", "note": 2}, "Good": "ok"})",
         R"(entry "Bad": field "note" must be a string)", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.m_Text);
        WriteTable("en", "UI", test.m_Text);
        m_Log.Clear();
        m_Localisation.Load(m_Folder.GetPath());
        ASSERT_EQ(m_Log.Count(FilePath("en", "UI") + ": " + test.m_Message), 1);
        EXPECT_EQ(m_Localisation.GetString("UI", "Good"), "ok");
        // A dropped entry shows as its own key, "Bad".
        EXPECT_EQ(m_Localisation.GetString("UI", "Bad"), test.m_BadLoads ? "fine" : "Bad");
    }
}

// Here the whole file is unusable, so the fault is reported for the file and the table is left
// out. The first text has nine characters, which puts the parser's error at column 10.
TEST_F(LocalisationTest, FaultyFilesAreSkippedAndTheOtherTablesLoad) {
    struct Case {
        const char* m_Text;
        const char* m_Message;
    };
    const Case cases[] = {
        {R"({"Good": )", "not valid JSON: parse error at line 1, column 10"},
        {R"(["Good"])", "expected an object of keys and texts, got a list"},
    };
    // Written once and left alone; the loop replaces only the "UI" file beside it.
    WriteTable("en", "Other", R"({"Good": "other"})");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.m_Text);
        WriteTable("en", "UI", test.m_Text);
        m_Log.Clear();
        m_Localisation.Load(m_Folder.GetPath());
        EXPECT_EQ(m_Log.Count(FilePath("en", "UI") + ": " + test.m_Message), 1);
        EXPECT_EQ(m_Localisation.GetString("Other", "Good"), "other");
        EXPECT_TRUE(m_Localisation.IsInitialised());
    }
}

// Besides real tables there are a file with an unknown table name, a folder whose name starts with
// a dot and a folder without tables. The hidden folder holds a valid table, so its name alone must
// rule it out.
TEST_F(LocalisationTest, StrayFilesAndFoldersAreNotLanguages) {
    WriteTable("en", "UI", R"({"Play": "Play"})");
    WriteTable("en", "Misc", R"({"Play": "Misc"})");
    WriteTable(".hidden", "UI", R"({"Play": "Hidden"})");
    ASSERT_TRUE(platform::FileSystem::CreateFolders(m_Folder.GetFilePath("empty")));
    m_Localisation.Load(m_Folder.GetPath());
    EXPECT_EQ(m_Localisation.GetAvailableLanguages(), std::vector<std::string>{"en"});
    EXPECT_EQ(m_Log.Count(FilePath("en", "Misc") + ": not one of the string tables"), 1);
}

TEST_F(LocalisationTest, MissingFolderStillInitialises) {
    EXPECT_FALSE(m_Localisation.IsInitialised());
    m_Localisation.Load(m_Folder.GetFilePath("nothing here"));
    // Initialised means that a load was done, not that it found anything.
    EXPECT_TRUE(m_Localisation.IsInitialised());
    EXPECT_TRUE(m_Localisation.GetAvailableLanguages().empty());
    EXPECT_EQ(m_Localisation.GetString("UI", "Play"), "Play");
    EXPECT_GE(m_Log.Count("nothing here"), 1);
}

// The tables the game ships: they load cleanly and hold the keys the game looks up by rule.
TEST(LocalisationTables, EnglishTablesLoadCleanlyAndHoldTheFixedKeys) {
    platform::ScopedLogCapture log;
    Localisation localisation;
    // The macro has to be a string literal, since it is joined with the next literal at compile
    // time.
    localisation.Load(SHOREGUARD_DATA_DIR "/strings");
    // Each line becomes a failure of its own, so one run shows every fault in the tables instead
    // of stopping at the first.
    for (const std::string& line : log.GetLines()) {
        ADD_FAILURE() << line;
    }
    ASSERT_TRUE(localisation.HasLanguage(Localisation::kEnglish));

    struct Key {
        const char* m_Table;
        const char* m_Key;
    };
    // A key renamed in the tables must be renamed here and where the game looks it up.
    const Key keys[] = {
        {"UI", "UI_GameMode_Campaign"},
        {"UI", "UI_GameMode_Gauntlet"},
        {"UI", "UI_GameMode_DailyDefense"},
        {"UI", "UI_GameMode_Endless"},
        {"UI", "UI_Label_Graphics_Low"},
        {"UI", "UI_Label_Graphics_Medium"},
        {"UI", "UI_Label_Graphics_High"},
        {"Encounters", "Encounter_Type_Wave"},
        {"Encounters", "Encounter_Type_Stockpile"},
        {"Encounters", "Encounter_Type_Event"},
        {"Encounters", "Encounter_Type_Shop"},
        {"Encounters", "Encounter_Type_NewPath"},
        {"Encounters", "Encounter_Type_Treasure"},
        {"Encounters", "Encounter_Type_Relic"},
        {"Other", "Tribe_Archery"},
        {"Other", "Tribe_Arcane"},
        {"Other", "Tribe_Fire"},
        {"Other", "Tribe_Ice"},
        {"Other", "Tribe_Nature"},
    };
    for (const Key& key : keys) {
        SCOPED_TRACE(key.m_Key);
        const std::string text = localisation.GetString(key.m_Table, key.m_Key);
        EXPECT_FALSE(text.empty());
        // GetString returns the key when it finds no text, so a text equal to its key counts as
        // missing.
        EXPECT_NE(text, key.m_Key);
    }
}

}  // namespace

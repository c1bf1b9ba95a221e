/*
 * Checks how the inventory's three records pass between memory and storage: progress in
 * SaveData.json, statistics in Stats.json, and preferences as JSON text in an entry of the
 * preference store. Most tests put contents in place, start the manager with OnCreated or Restart,
 * then compare the records, the stored text and the captured log. They pin down what a start does
 * with missing, empty, partly unknown and damaged data. The last ones cover a reset, a write that
 * fails, and the saved run a player may continue.
 */
#include <string>
#include <vector>

#include "InventoryFixture.h"
#include "platform/Json.h"
#include "platform/PreferenceStore.h"

namespace persistence_test {
namespace {

using platform::PreferenceStore;

// The fallback text tells a missing entry from one that holds an empty string.
std::string PreferencesEntry() {
    return PreferenceStore::Get().GetString(InventoryManager::kPreferencesKey, "<missing>");
}

// Every field away from its default, so a field that is not written or not read shows.
void FillEveryField(InventoryManager& a_Inventory) {
    SaveData& save = a_Inventory.m_SaveData;
    save.m_HasLegacyBonus = true;
    // The first entry has a different number in each of its last three fields, so two of them
    // swapped on the way to the file or back would show. Two entries show that their order is kept
    // as well.
    save.m_GuildSaveData = {
        {Guild::Type::Architects,
         {{Campaign::Type::Archery, 33}, {Campaign::Type::Arboretum, 7}},
         4,
         12,
         9},
        {Guild::Type::Students, {{Campaign::Type::TrainingGrounds, 25}}, 0, 0, 1},
    };
    save.m_ChallengeLevel = 3;
    save.m_SelectedGuild = Guild::Type::Merchants;
    save.m_CompletedQuests = {Achievement::Type::BuildMoat, Achievement::Type::Spearhead};
    save.m_DailyModeScore = 4711;
    save.m_HasSaveGameState = true;
    save.m_SaveGameState.m_Seed = 20250314;
    save.m_SaveGameState.m_GameMode = DescriptionGameMode::Type::Daily;

    a_Inventory.m_StatsSaveData = {
        {{10, 30, 21, 638774784000000000}, {5, 5, 3, 638773920000000000}}, 30, 9};

    PreferencesSaveData& preferences = a_Inventory.m_PreferencesSaveData;
    // Given by position, so the values must follow the declaration order of the struct. The first
    // two levels differ, so that mixing them up shows.
    preferences = {
        3,     4,   MobileGraphicsSetting::High, 2, 4, 1, false, true, false, true, false, false,
        false, "de"};
}

TEST_F(InventoryTest, FirstStartWritesEveryStoreWithDefaults) {
    // The folder itself is not there yet either.
    platform::DataFolder::SetOverride(m_Folder.GetFilePath("first/start"));
    Inventory().OnCreated();

    const std::string folder = platform::DataFolder::GetPath();
    // Compared with the held record and not with a default one, because saving stamps the time
    // into m_SavedTimeTicks.
    EXPECT_EQ(platform::FileSystem::ReadFile(folder + "/SaveData.json"),
              platform::ToJsonText(Inventory().m_SaveData));
    EXPECT_EQ(platform::FileSystem::ReadFile(folder + "/Stats.json"),
              platform::ToJsonText(StatsSaveData{}));
    EXPECT_EQ(PreferencesEntry(), platform::ToJsonText(PreferencesSaveData{}));
    // One write for each file: progress, statistics and the preference store.
    EXPECT_EQ(m_Writes, 3);
    EXPECT_EQ(Inventory().m_SaveData.m_SavedTimeTicks,
              ticks::LocalTicksAt(sys_days{2025y / March / 14} + 9h));
    // A missing store is an ordinary first start and must not be logged as trouble.
    EXPECT_TRUE(m_Log.GetLines().empty());
}

TEST_F(InventoryTest, EveryFieldSurvivesARestart) {
    Inventory().OnCreated();
    FillEveryField(Inventory());
    ASSERT_TRUE(Inventory().SaveGameData());
    ASSERT_TRUE(Inventory().SaveStatsData());
    ASSERT_TRUE(Inventory().SavePreferencesData());
    // A copy and not a reference, because Restart destroys this manager.
    const InventoryManager saved = Inventory();
    const std::string saveText = ReadFile("SaveData.json");
    const std::string statsText = ReadFile("Stats.json");
    const std::string preferencesText = PreferencesEntry();

    InventoryManager& restarted = Restart();
    EXPECT_EQ(restarted.m_SaveData, saved.m_SaveData);
    EXPECT_EQ(restarted.m_StatsSaveData, saved.m_StatsSaveData);
    EXPECT_EQ(restarted.m_PreferencesSaveData, saved.m_PreferencesSaveData);

    // Loading wrote nothing; saving again gives the same bytes.
    EXPECT_EQ(ReadFile("SaveData.json"), saveText);
    // The bytes can only match because the clock stands still: each save stamps the time again.
    ASSERT_TRUE(restarted.SaveGameData());
    ASSERT_TRUE(restarted.SaveStatsData());
    ASSERT_TRUE(restarted.SavePreferencesData());
    EXPECT_EQ(ReadFile("SaveData.json"), saveText);
    EXPECT_EQ(ReadFile("Stats.json"), statsText);
    EXPECT_EQ(PreferencesEntry(), preferencesText);
}

TEST_F(InventoryTest, FieldsAreWrittenByNameInDeclarationOrder) {
    Inventory().OnCreated();
    FillEveryField(Inventory());
    const platform::Json save = platform::ToJson(Inventory().m_SaveData);
    std::vector<std::string> names;
    // The keys come out in the order they were put in, so the Json type must not sort them.
    for (const auto& [name, value] : save.items()) {
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{
                         "m_SavedTimeTicks", "m_HasLegacyBonus", "m_GuildSaveData",
                         "m_ChallengeLevel", "m_SelectedGuild", "m_CompletedQuests",
                         "m_DailyModeScore", "m_HasSaveGameState", "m_SaveGameState"}));
    // Enums are stored as their numbers: Merchants as 2, BuildMoat and Spearhead as 9 and 10,
    // Arboretum as 4. Renumbering an enum would change what existing save files mean.
    EXPECT_EQ(save["m_SelectedGuild"], 2);
    EXPECT_EQ(save["m_CompletedQuests"], platform::Json::parse("[9, 10]"));
    EXPECT_EQ(save["m_GuildSaveData"][0]["m_CampaignData"][1],
              platform::Json::parse(R"({"m_CampaignType": 4, "m_Progress": 7})"));
    EXPECT_EQ(platform::ToJson(Inventory().m_PreferencesSaveData)["m_MobileGraphicsSetting"], 2);
}

TEST_F(InventoryTest, MissingFieldsKeepTheirDefaults) {
    // A field the record does not have is skipped and does not make the file a damaged one.
    ASSERT_TRUE(platform::SaveJsonText(m_Folder.GetFilePath("SaveData.json"),
                                       R"({"m_DailyModeScore": 12, "m_Unknown": true})"));
    PreferenceStore::Get().SetString("Preferences", R"({"m_EffectsLevel": 4})");
    Inventory().OnCreated();

    // Starting from a default record makes the comparison cover the other fields too. The time
    // stamp is among them, so loading must not set it.
    SaveData expected;
    expected.m_DailyModeScore = 12;
    EXPECT_EQ(Inventory().m_SaveData, expected);
    PreferencesSaveData preferences;
    preferences.m_EffectsLevel = 4;
    EXPECT_EQ(Inventory().m_PreferencesSaveData, preferences);
}

// A write cut short by a kill leaves a temporary beside the file; the next start clears it.
TEST_F(InventoryTest, StartUpRemovesWritesCutShort) {
    const std::string stale = m_Folder.GetFilePath("SaveData.json.tmp999999999.0");
    ASSERT_TRUE(platform::FileSystem::WriteFileAtomic(stale, "{\"m_DailyModeScore\": "));
    Inventory().OnCreated();
    EXPECT_FALSE(platform::FileSystem::Exists(stale));
    // There was no such file before, so it was written by this start; the cut-short contents were
    // not taken for it.
    EXPECT_TRUE(platform::FileSystem::Exists(m_Folder.GetFilePath("SaveData.json")));
}

// A file naming a guild or a mode this game does not know is no damaged file: the choices fall
// back to a new player's, what the game cannot use stays in the record, and nothing is set aside.
TEST_F(InventoryTest, UnknownGuildsAndModesFallBackToTheDefaults) {
    const std::string text =
        R"({"m_SelectedGuild": 99, "m_DailyModeScore": 12, "m_HasSaveGameState": true,)"
        R"( "m_SaveGameState": {"m_Seed": -1, "m_GameMode": 42},)"
        R"( "m_GuildSaveData": [{"m_GuildType": 77, "m_CampaignData":)"
        R"( [{"m_CampaignType": 55, "m_Progress": 30}]}]})";
    ASSERT_TRUE(platform::SaveJsonText(m_Folder.GetFilePath("SaveData.json"), text));
    m_Log.Clear();
    Inventory().OnCreated();

    const SaveData& saved = Inventory().m_SaveData;
    EXPECT_EQ(saved.m_SelectedGuild, Guild::Type::Founders);
    // The file says a run is held, but its mode 42 cannot be played, so none is offered.
    EXPECT_FALSE(Inventory().GetHasSaveGameInProgress());
    EXPECT_EQ(saved.m_DailyModeScore, 12);
    ASSERT_EQ(saved.m_GuildSaveData.size(), 1u);
    // The unknown number survives in the enum field, along with the progress below it.
    EXPECT_EQ(static_cast<int>(saved.m_GuildSaveData[0].m_GuildType), 77);
    EXPECT_EQ(saved.m_GuildSaveData[0].m_CampaignData[0].m_Progress, 30);
    EXPECT_FALSE(platform::FileSystem::Exists(m_Folder.GetFilePath("SaveData.json.bad")));
    // Falling back happens in memory only; the start does not write the file again.
    EXPECT_EQ(ReadFile("SaveData.json"), text);
    // Two guilds are reported, the selected 99 and the entry 77, then the mode 42 and the campaign
    // 55.
    EXPECT_EQ(m_Log.Count("unknown guild"), 2);
    EXPECT_EQ(m_Log.Count("unknown mode"), 1);
    EXPECT_EQ(m_Log.Count("unknown campaign"), 1);
}

// A damaged store never stops the start, and what the player had is kept beside it.
TEST_F(InventoryTest, DamagedFilesAreSetAsideAndReplacedByDefaults) {
    struct Case {
        const char* m_Name;
        const char* m_Contents;
    };
    // Different kinds of damage: text cut off, a field of the wrong type, a list where an object
    // belongs, a list element that is no object, and text that is no JSON. The last two break the
    // preference store's own file, not just the entry inside it.
    const Case cases[] = {
        {"SaveData.json", R"({"m_DailyModeScore": 12, "m_GuildSaveData": [{"m_Guild)"},
        {"SaveData.json", R"({"m_DailyModeScore": "lots"})"},
        {"SaveData.json", R"([1, 2, 3])"},
        // A number too large for any field is refused by the parser itself.
        {"SaveData.json", R"({"m_DailyModeScore": 1e400})"},
        {"Stats.json", R"({"m_StatsDaily": [{"m_ScoreBest": 5}, 7]})"},
        {"Stats.json", "\x01garbage"},
        {"PreferenceStore.json", R"({"Preferences": )"},
        {"PreferenceStore.json", R"({"Preferences": "x", "Volume": 1e999})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.m_Name) + ": " + c.m_Contents);
        // A folder for each case, so a copy set aside by one case cannot be mistaken for that of
        // the next.
        platform::ScopedDataFolder folder;
        ASSERT_TRUE(platform::SaveJsonText(folder.GetFilePath(c.m_Name), c.m_Contents));
        m_Log.Clear();

        InventoryManager& inventory = Restart();
        EXPECT_EQ(
            platform::FileSystem::ReadFile(folder.GetFilePath(std::string(c.m_Name) + ".bad")),
            c.m_Contents);
        // All three records are at their defaults: one because its store is damaged, the others
        // because theirs are missing.
        EXPECT_EQ(inventory.m_SaveData.m_DailyModeScore, 0);
        EXPECT_EQ(inventory.m_StatsSaveData, StatsSaveData{});
        EXPECT_EQ(inventory.m_PreferencesSaveData, PreferencesSaveData{});
        EXPECT_EQ(platform::FileSystem::ReadFile(folder.GetFilePath("Stats.json")),
                  platform::ToJsonText(StatsSaveData{}));
        EXPECT_EQ(PreferencesEntry(), platform::ToJsonText(PreferencesSaveData{}));
        // Exactly one report, so the missing stores beside the damaged one are not counted as
        // damage.
        EXPECT_EQ(m_Log.Count("damaged"), 1);
    }
}

TEST_F(InventoryTest, UnreadableSaveFileIsSetAsideToo) {
    // A folder where the file should be: it is there but cannot be read.
    ASSERT_TRUE(platform::FileSystem::CreateFolders(m_Folder.GetFilePath("SaveData.json")));
    Inventory().OnCreated();
    // The folder must be moved out of the way under the new name, or the fresh file could not take
    // its place.
    EXPECT_TRUE(platform::FileSystem::Exists(m_Folder.GetFilePath("SaveData.json.bad")));
    EXPECT_EQ(ReadFile("SaveData.json"), platform::ToJsonText(Inventory().m_SaveData));
}

TEST_F(InventoryTest, DamagedPreferenceEntryIsKeptBesideTheDefaults) {
    const std::string damaged = R"({"m_EffectsLevel": true})";
    PreferenceStore::Get().SetString("Preferences", damaged);
    // Unlike the default of 10, so the test can tell that a damaged entry leaves the manager's
    // values as they were before the start.
    Inventory().m_PreferencesSaveData.m_EffectsLevel = 3;
    Inventory().OnCreated();

    EXPECT_EQ(Inventory().m_PreferencesSaveData.m_EffectsLevel, 3);
    EXPECT_EQ(PreferenceStore::Get().GetString("Preferences.bad"), damaged);
    EXPECT_EQ(PreferencesEntry(), platform::ToJsonText(Inventory().m_PreferencesSaveData));
    // The report names the field that could not be read.
    EXPECT_EQ(m_Log.Count("m_EffectsLevel"), 1);

    // A later damaged entry does not push out the first copy.
    const std::string truncated = R"({"m_AmbianceLevel": 4, "m_Eff)";
    PreferenceStore::Get().SetString("Preferences", truncated);
    Restart();
    EXPECT_EQ(PreferenceStore::Get().GetString("Preferences.bad"), damaged);
    // The first name is taken, so the second copy gets a number.
    EXPECT_EQ(PreferenceStore::Get().GetString("Preferences.bad.2"), truncated);
    // The new manager does not have the 3 set above, and the level 4 that can still be read in the
    // cut-off text is not taken either.
    EXPECT_EQ(Inventory().m_PreferencesSaveData, PreferencesSaveData{});
}

TEST_F(InventoryTest, EmptyPreferenceEntryGetsTheDefaults) {
    PreferenceStore::Get().SetString("Preferences", " \n");
    Inventory().OnCreated();
    // Blank text counts as no entry: there is nothing to keep beside it and nothing to report.
    EXPECT_EQ(PreferencesEntry(), platform::ToJsonText(PreferencesSaveData{}));
    EXPECT_FALSE(PreferenceStore::Get().HasKey("Preferences.bad"));
    EXPECT_EQ(m_Log.Count("damaged"), 0);
}

TEST_F(InventoryTest, ResetLeavesFreshProgressAndKeepsTheStatistics) {
    Inventory().OnCreated();
    FillEveryField(Inventory());
    Inventory().SaveGameData();
    Inventory().SaveStatsData();
    const StatsSaveData stats = Inventory().m_StatsSaveData;

    Inventory().DestroyAllSaveData();
    Inventory().InitSaveData();
    // The reset leaves an empty file, not a missing one, for which ReadFile would give its
    // fallback text.
    EXPECT_EQ(ReadFile("SaveData.json"), "");
    EXPECT_EQ(Inventory().m_SaveData, SaveData{});
    EXPECT_EQ(Inventory().m_StatsSaveData, stats);
    // The reset clears progress alone; preferences stay in their store, like the statistics.
    EXPECT_TRUE(PreferenceStore::Get().HasKey("Preferences"));

    // The empty file of a reset reads as a fresh record after a restart too.
    EXPECT_EQ(Restart().m_SaveData, SaveData{});
    EXPECT_FALSE(platform::FileSystem::Exists(m_Folder.GetFilePath("SaveData.json.bad")));
}

TEST_F(InventoryTest, FailedWriteKeepsTheRecordAndTheOldFile) {
    Inventory().OnCreated();
    const std::string before = ReadFile("SaveData.json");
    // Takes the place of the fixture's counting hook, so m_Writes stands still from here. Failing
    // in the Write step means the old file is not replaced.
    platform::FileSystem::SetFailureHook([](platform::FileSystem::WriteStep a_Step) {
        return a_Step == platform::FileSystem::WriteStep::Write;
    });
    Inventory().SaveGuildSelection(Guild::Type::Cannoneers);
    // The choice stays in memory although it could not be stored, so a later save can still write
    // it.
    EXPECT_EQ(Inventory().m_SaveData.m_SelectedGuild, Guild::Type::Cannoneers);
    EXPECT_EQ(ReadFile("SaveData.json"), before);
}

// A daily run can only be continued on the UTC day it was first saved; any other run on any day.
TEST_F(InventoryTest, SavedRunCanBeContinued) {
    using Mode = DescriptionGameMode::Type;
    const sys_days today = sys_days{2025y / March / 14};
    struct Case {
        const char* m_Name;
        bool m_HasState;
        Mode m_Mode;
        system_clock::time_point m_SavedAt;
        system_clock::time_point m_AskedAt;
        bool m_Expected;
    };
    // The value today is midnight UTC, so today - 12h is noon of the day before. The day counts
    // and not the time between: two minutes across midnight end a daily run, while nearly 24 hours
    // within one day do not.
    const Case cases[] = {
        {"campaign from yesterday", true, Mode::Campaign, today - 12h, today + 9h, true},
        {"daily from yesterday", true, Mode::Daily, today - 12h, today + 9h, false},
        {"daily from today", true, Mode::Daily, today + 1min, today + 23h + 59min, true},
        {"daily over midnight", true, Mode::Daily, today - 1min, today + 1min, false},
        {"endless from last week", true, Mode::Endless, today - days{7}, today, true},
        {"gauntlet from yesterday", true, Mode::Gauntlet, today - 12h, today, true},
        {"no campaign held", false, Mode::Campaign, today, today, false},
        {"no daily held", false, Mode::Daily, today, today, false},
    };
    Inventory().OnCreated();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // The clock must be at the moment of saving before the seed is asked for and the record is
        // stamped; it moves on to the moment of asking afterwards.
        SetTime(c.m_SavedAt);
        // Taken anew in each round, because Restart in the round before replaced the manager.
        SaveData& save = Inventory().m_SaveData;
        save.m_HasSaveGameState = c.m_HasState;
        save.m_SaveGameState.m_GameMode = c.m_Mode;
        // The day's seed is set for every mode, so a campaign run with an old seed shows that the
        // day matters to daily runs alone.
        save.m_SaveGameState.m_Seed = GenerationManager::Instance().ForceGetDailySeed();
        ASSERT_TRUE(Inventory().SaveGameData());

        SetTime(c.m_AskedAt);
        // Asked of the record in memory and then of the one loaded from the file, which must
        // agree.
        EXPECT_EQ(Inventory().GetHasSaveGameInProgress(), c.m_Expected);
        EXPECT_EQ(Restart().GetHasSaveGameInProgress(), c.m_Expected);
    }
}

TEST_F(InventoryTest, DeletingTheSavedRunWritesOnceAndOnlyWhenOneIsHeld) {
    Inventory().OnCreated();
    m_Writes = 0;
    Inventory().DeleteSaveGameState();
    EXPECT_EQ(m_Writes, 0);

    // Set directly in memory without a save, so the one write counted below is that of the
    // deletion.
    Inventory().m_SaveData.m_HasSaveGameState = true;
    Inventory().m_SaveData.m_SaveGameState.m_Seed = 20250314;
    Inventory().m_SaveData.m_SaveGameState.m_GameMode = DescriptionGameMode::Type::Daily;
    Inventory().DeleteSaveGameState();
    EXPECT_EQ(m_Writes, 1);
    EXPECT_FALSE(Inventory().m_SaveData.m_HasSaveGameState);
    // The whole state goes back to its defaults, not just the flag, and the file holds the same
    // after a restart, with the default seed of -1.
    EXPECT_EQ(Inventory().m_SaveData.m_SaveGameState, SaveDataGameState{});
    EXPECT_EQ(Restart().m_SaveData.m_SaveGameState.m_Seed, -1);
}

}  // namespace
}  // namespace persistence_test

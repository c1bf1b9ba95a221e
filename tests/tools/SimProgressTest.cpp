/*
 * Checks the sim's progress command, which reports on a saved profile and must not write to it.
 * WriteProfile saves a known profile through the game's own save types, the command runs on that
 * folder, and ReadFolder snapshots taken before and after show whether a byte changed. Further
 * tests cover the default folder, damaged files and paths that are no folder. The expected texts
 * are worked out from the numbers in WriteProfile, so the two must change together.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "TestDate.h"
#include "persistence/InventoryManager.h"
#include "persistence/Ticks.h"
#include "platform/DataFolder.h"
#include "platform/FileSystem.h"
#include "platform/Json.h"
#include "tools/SimRunner.h"

namespace {

// Every file of a folder with its bytes: what a command that only reads must leave as it was.
std::map<std::string, std::string> ReadFolder(const std::string& a_Folder) {
    // Keyed by file name, so two snapshots compare equal whatever order the directory is listed
    // in. A file added, removed or altered makes them differ.
    std::map<std::string, std::string> files;
    // Only the top level is listed, and a folder that does not exist throws here, so callers pass
    // one that does.
    for (const auto& entry : std::filesystem::directory_iterator(a_Folder)) {
        files[entry.path().filename().string()] =
            platform::FileSystem::ReadFile(entry.path().string()).value_or("(unreadable)");
    }
    return files;
}

// The founders some way into the game, with dailies played today and yesterday.
void WriteProfile(const std::string& a_Folder) {
    SaveData save;
    save.m_HasLegacyBonus = true;
    save.m_DailyModeScore = 900;
    SaveDataGuild founders;
    founders.m_GuildType = Guild::Type::Founders;
    // The two values sit on either side of the limits the report tests for: 12 of 30 leaves the
    // first campaign unfinished, while 35 of 35 completes the second and is also past the wave 30
    // that opens the next guild.
    founders.m_CampaignData = {{Campaign::Type::BaseGame, 12}, {Campaign::Type::Archery, 35}};
    founders.m_ChallengeModeLevel = 2;
    founders.m_EndlessLevelReachedMultiLane = 27;
    founders.m_EndlessLevelReachedSingleLane = 9;
    save.m_GuildSaveData = {founders};
    StatsSaveData stats;
    // Days are stored as ticks of a UTC date, so taking off one day's ticks gives exactly
    // yesterday's entry.
    const std::int64_t today = ticks::UtcDateTicksAt(test_date::GetNow());
    stats.m_StatsDaily = {{900, 900, 14, today}, {300, 300, 8, today - ticks::kTicksPerDay}};
    stats.m_StatsBestDailyScore = 900;
    stats.m_StatsNumDailyPlayed = 2;
    // A failed ASSERT in a helper returns from the helper alone. The calling test goes on, with
    // the failure recorded.
    ASSERT_TRUE(platform::SaveJsonDocument(
        platform::DataFolder::Join(a_Folder, InventoryManager::kSaveDataFileName), save));
    ASSERT_TRUE(platform::SaveJsonDocument(
        platform::DataFolder::Join(a_Folder, InventoryManager::kStatsFileName), stats));
}

// The profile's progress in plain words, from the files alone, which stay as they were.
TEST(SimProgressTest, ShowsWhatTheProfileHoldsAndLeavesItAsItWas) {
    const platform::ScopedDataFolder folder;
    WriteProfile(folder.GetPath());
    // Taken after the profile is written and before the command runs, so a difference later can
    // only come from the run.
    const auto before = ReadFolder(folder.GetPath());
    const SimResult run = RunSim("progress --data '" + folder.GetPath() + "'");
    ASSERT_EQ(run.m_ExitCode, 0) << run.m_Err;
    // The element type is spelled out because the entry with today's date is a std::string among
    // literals, and a plain braced list of mixed types would not compile. The weekly average
    // counts days without a game as zero: (900 + 300) / 7 is 171.4, printed as 171.
    for (const std::string& expected : std::initializer_list<std::string>{
             "\n  Gauntlet: open, ",
             "% of the challenges completed, played by Founders\n",
             "\n  Daily Defence: locked: Complete the Drill Yard to unlock\n",
             "\n  Endless: open, played by Founders; levels reached 27 multi lane, 9 single lane\n",
             "\n  Home Shores: open; best wave 12 of 30\n",
             "\n  Longbow Coast: open; best wave 35 of 35, completed\n",
             // Reaching the last wave of the Longbow Coast opens the next campaign, not more.
             "\n  Greenwater: open; best wave 0 of ",
             "\n  Smoulder Isles: locked: Reach wave 35 in Greenwater to unlock; ",
             "\n  Founders: open, selected\n",
             // Wave 30 in any campaign opens the next guild.
             "\n  Architects: open\n",
             "\n  Cannoneers: locked: Reach wave 30 with the Architects to unlock\n",
             "\n  Founders: Home Shores wave 12 of 30, Longbow Coast wave 35 of 35 (completed); "
             "gauntlet level 2; endless best wave 27 multi lane, 9 single lane\n",
             "\n  Architects: no campaign waves yet; gauntlet level 0; ",
             "\nlegacy bonus: the next run that is not a daily starts with the legacy tower\n",
             "\ndaily: best score ever 900, today (" + test_date::GetDate() +
                 ") 900, 2 day(s) played\n",
             "\ndaily week, today first: 900, 300, 0, 0, 0, 0, 0; weekly average 171, best of the "
             "kept days 900\n",
         }) {
        EXPECT_TRUE(Contains(run.m_Out, expected)) << expected << "\nin\n" << run.m_Out;
    }
    // Compares names and bytes, so a file rewritten with other formatting or a new file beside the
    // two would fail too.
    EXPECT_EQ(ReadFolder(folder.GetPath()), before);
}

// The default is the player's own folder. Neither a missing one nor an empty one is written to:
// both read as a fresh profile.
TEST(SimProgressTest, AMissingOrEmptyFolderReadsAsAFreshProfileAndStaysSo) {
    const platform::ScopedDataFolder home;
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied into a string because the pointer from getenv may no longer be valid once setenv
    // changes the variable. An empty optional remembers that it was not set at all, which differs
    // from being set to nothing.
    const std::optional<std::string> kept =
        previous ? std::optional<std::string>(previous) : std::nullopt;
    // The sim inherits the environment of the test, so this moves its default folder into the
    // temporary one and keeps the real profile out of the test.
    setenv("XDG_DATA_HOME", home.GetPath().c_str(), 1);
    const std::string own = platform::DataFolder::Join(home.GetPath(), "shoreguard");
    // The order of the three runs matters, as each needs the folder in a later state: not there,
    // then there but empty, then holding a profile.
    const SimResult missing = RunSim("progress");
    std::filesystem::create_directory(own);
    const SimResult empty = RunSim("progress");
    WriteProfile(own);
    const SimResult saved = RunSim("progress");
    // Restored before the first ASSERT, since a failing one leaves the test at once and later
    // tests in this process would inherit the temporary path.
    kept ? setenv("XDG_DATA_HOME", kept->c_str(), 1) : unsetenv("XDG_DATA_HOME");

    ASSERT_EQ(missing.m_ExitCode, 0) << missing.m_Err;
    // The words "(nothing saved yet)" mark a missing folder. For the empty one the line ends right
    // after the path.
    EXPECT_TRUE(Contains(missing.m_Out, "progress in " + own + " (nothing saved yet)\n"))
        << missing.m_Out;
    ASSERT_EQ(empty.m_ExitCode, 0) << empty.m_Err;
    EXPECT_TRUE(Contains(empty.m_Out, "progress in " + own + "\n")) << empty.m_Out;
    for (const SimResult* fresh : {&missing, &empty}) {
        EXPECT_TRUE(Contains(fresh->m_Out, "\n  Gauntlet: locked: ")) << fresh->m_Out;
        EXPECT_TRUE(Contains(fresh->m_Out, "\n  Founders: no campaign waves yet;")) << fresh->m_Out;
        EXPECT_TRUE(Contains(fresh->m_Out, "\nlegacy bonus: none\n")) << fresh->m_Out;
    }
    // Shows that the default folder really is the one being read. Without this the fresh reports
    // above could come from some other empty place.
    EXPECT_TRUE(Contains(saved.m_Out, "\n  Home Shores: open; best wave 12 of 30\n"))
        << saved.m_Out;
    // Only the test's own files are there: the missing folder was not made, the empty one
    // was not filled.
    EXPECT_EQ(ReadFolder(own).size(), 2u);
}

// Damage comes in three forms: text that is not JSON, valid JSON with a string where a bool
// belongs, and an array cut short in the statistics file. All must end alike, so a file that
// parses but does not fit counts as damaged too.
TEST(SimProgressTest, ADamagedFileIsNamedAndLeftAsItWas) {
    struct Case {
        std::string_view m_File;
        const char* m_Text;
    };
    for (const Case& test : {
             Case{InventoryManager::kSaveDataFileName, "{ not json"},
             Case{InventoryManager::kSaveDataFileName, R"({"m_HasLegacyBonus": "yes"})"},
             Case{InventoryManager::kStatsFileName, "[1, 2"},
         }) {
        SCOPED_TRACE(test.m_Text);
        const platform::ScopedDataFolder folder;
        WriteProfile(folder.GetPath());
        const std::string damaged = folder.GetFilePath(test.m_File);
        // Only one file of a good profile is overwritten, so the error must name this one while
        // the other still reads well.
        ASSERT_TRUE(platform::FileSystem::WriteFileAtomic(damaged, test.m_Text));
        const auto before = ReadFolder(folder.GetPath());
        const SimResult run = RunSim("progress --data '" + folder.GetPath() + "'");
        EXPECT_EQ(run.m_ExitCode, 5);
        // Both files have to be read before anything is printed, or a damaged statistics file
        // would leave half a report here.
        EXPECT_EQ(run.m_Out, "");
        EXPECT_TRUE(Contains(run.m_Err, damaged + " is damaged (")) << run.m_Err;
        EXPECT_TRUE(Contains(run.m_Err, "; nothing was changed\n")) << run.m_Err;
        EXPECT_EQ(ReadFolder(folder.GetPath()), before);
    }
}

// A folder named outright is treated more strictly than the default one: if it is missing, that is
// an error with code 2 and not a fresh profile.
TEST(SimProgressTest, AFolderThatIsNoneIsRefused) {
    const platform::ScopedDataFolder folder;
    const std::string nowhere = folder.GetFilePath("nowhere");
    const SimResult missing = RunSim("progress --data '" + nowhere + "'");
    EXPECT_EQ(missing.m_ExitCode, 2);
    EXPECT_TRUE(Contains(missing.m_Err, "there is no folder " + nowhere)) << missing.m_Err;
    // The refusal must not create the folder either, and the last check below relies on the path
    // still leading nowhere.
    EXPECT_FALSE(std::filesystem::exists(nowhere));
    const std::string file = folder.GetFilePath("file");
    ASSERT_TRUE(platform::FileSystem::WriteFileAtomic(file, "not a folder"));
    EXPECT_NE(RunSim("progress --data '" + file + "'").m_ExitCode, 0);
    EXPECT_NE(RunSim("progress --content '" + nowhere + "'").m_ExitCode, 0);
}

}  // namespace

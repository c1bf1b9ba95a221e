#include <gtest/gtest.h>

#include <string>

#include "persistence/InventoryManager.h"
#include "platform/DataFolder.h"
#include "platform/FileSystem.h"
#include "tools/SimRunner.h"

namespace {

int CountLines(const std::string& a_Text, const std::string& a_Part) {
    int count = 0;
    for (std::size_t at = a_Text.find(a_Part); at != std::string::npos;
         at = a_Text.find(a_Part, at + 1)) {
        ++count;
    }
    return count;
}

// Every mode plays its turns, and the same seed prints the same lines on every run. Nothing is
// built, so the enemies walk through: the gentle first waves of a campaign or gauntlet take the
// founders' island in the eighth, the endless ones in the fifth.
TEST(SimRunTest, EveryModePlaysItsTurnsTheSameWayEveryTime) {
    struct Case {
        const char* m_Mode;
        int m_Turns;
    };
    for (const Case& test : {Case{"Campaign", 8}, Case{"Gauntlet", 8}, Case{"Endless", 5},
                             Case{"EndlessSingleLane", 5}}) {
        SCOPED_TRACE(test.m_Mode);
        const std::string arguments = std::string("run --mode ") + test.m_Mode +
                                      " --seed 11 --turns " + std::to_string(test.m_Turns);
        const SimResult first = RunSim(arguments);
        EXPECT_EQ(first.m_ExitCode, 0);
        EXPECT_EQ(CountLines(first.m_Out, "for state OnPlayWave\n"), test.m_Turns);
        EXPECT_EQ(CountLines(first.m_Out, "resource Wave 3 -> 4\n"), 1);
        EXPECT_EQ(CountLines(first.m_Out, "resource Lives 1 -> 0\n"), 1);
        EXPECT_NE(first.m_Out.find("\nscore "), std::string::npos);
        EXPECT_EQ(RunSim(arguments).m_Out, first.m_Out);
    }
}

// The daily island is the day's: its guild, and so its lives, change from day to day, but it
// falls all the same, and the same day plays the same way every time.
TEST(SimRunTest, TheDailyIslandFallsTheSameWayEveryTimeOnItsDay) {
    const std::string arguments = "run --mode Daily --seed 11 --turns 15";
    const SimResult first = RunSim(arguments);
    EXPECT_EQ(first.m_ExitCode, 0) << first.m_Err;
    EXPECT_GE(CountLines(first.m_Out, "for state OnPlayWave\n"), 1);
    EXPECT_EQ(CountLines(first.m_Out, "resource Lives 1 -> 0\n"), 1) << first.m_Out;
    EXPECT_EQ(RunSim(arguments).m_Out, first.m_Out);
}

// The line after the run's start that names what it carries.
std::string ChallengeLine(const std::string& a_Out, const std::string& a_Label) {
    const std::size_t at = a_Out.find("\n" + a_Label + ": ");
    return at == std::string::npos ? "" : a_Out.substr(at + 1, a_Out.find('\n', at + 1) - at - 1);
}

// The daily island names the day's two modifiers, the same pair on every run of the day; the
// gauntlet names the challenges the profile's level and completed campaigns unlock.
TEST(SimRunTest, TheRunNamesTheChallengesItCarries) {
    const std::string daily = "run --mode Daily --date 2025-03-14 --turns 1";
    const std::string pair = ChallengeLine(RunSim(daily).m_Out, "modifiers");
    EXPECT_EQ(CountLines(pair, ", "), 1) << pair;
    EXPECT_EQ(ChallengeLine(RunSim(daily).m_Out, "modifiers"), pair);

    EXPECT_EQ(ChallengeLine(RunSim("run --mode Gauntlet --turns 1").m_Out, "challenges"),
              "challenges: none");
    const platform::ScopedDataFolder profile;
    // One campaign completed by the founders, at gauntlet level 3: two challenges.
    ASSERT_TRUE(platform::FileSystem::WriteFileAtomic(
        profile.GetFilePath(InventoryManager::kSaveDataFileName),
        R"({"m_GuildSaveData": [{"m_GuildType": 0, "m_ChallengeModeLevel": 3,
            "m_CampaignData": [{"m_CampaignType": 1, "m_Progress": 35}]}]})"));
    const SimResult gauntlet =
        RunSim("run --mode Gauntlet --turns 1 --data '" + profile.GetPath() + "'");
    EXPECT_EQ(gauntlet.m_ExitCode, 0) << gauntlet.m_Err;
    EXPECT_EQ(ChallengeLine(gauntlet.m_Out, "challenges"),
              "challenges: Second Landing, Thick Hides");
    EXPECT_EQ(ChallengeLine(RunSim("run --mode Campaign --turns 1").m_Out, "challenges"), "");
}

TEST(SimRunTest, AGuildAndACampaignCanBeChosen) {
    const SimResult run =
        RunSim("run --mode Campaign --guild Merchants --campaign BaseGame --turns 2");
    EXPECT_EQ(run.m_ExitCode, 0);
    // Merchants take no income at the turn start: the coins never move.
    EXPECT_EQ(CountLines(run.m_Out, "resource Coins"), 1);
}

TEST(SimRunTest, UnknownChoicesAreRefused) {
    for (const char* arguments :
         {"run --mode Arcade --turns 1", "run --guild Pirates --turns 1", "run --turns 0"}) {
        EXPECT_NE(RunSim(arguments).m_ExitCode, 0) << arguments;
    }
}

TEST(SimRunTest, StartEndsOnTheMainMenu) {
    for (const char* flags : {"", " --offline", " --remote-fails"}) {
        const SimResult run = RunSim(std::string("start") + flags);
        EXPECT_EQ(run.m_ExitCode, 0) << flags;
        EXPECT_EQ(run.m_Out, "skin: default\nscreen: main menu\n") << flags;
    }
    EXPECT_EQ(RunSim("start --winter --halloween").m_Out, "skin: halloween\nscreen: main menu\n");
}

}  // namespace

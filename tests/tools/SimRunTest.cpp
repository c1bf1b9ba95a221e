#include <gtest/gtest.h>

#include <string>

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
// built, so the enemies walk through and the founders' island falls in the fifth wave.
TEST(SimRunTest, EveryModePlaysItsTurnsTheSameWayEveryTime) {
    for (const char* mode : {"Campaign", "Gauntlet", "Endless", "EndlessSingleLane"}) {
        SCOPED_TRACE(mode);
        const std::string arguments = std::string("run --mode ") + mode + " --seed 11 --turns 5";
        const SimResult first = RunSim(arguments);
        EXPECT_EQ(first.m_ExitCode, 0);
        EXPECT_EQ(CountLines(first.m_Out, "for state OnPlayWave\n"), 5);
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

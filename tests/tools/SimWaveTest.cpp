#include <gtest/gtest.h>

#include <string>

#include "tools/SimRunner.h"

namespace {

const std::string kData = std::string(SHOREGUARD_TEST_DATA_DIR);

// One wave on the bent lane: the same timeline on every run, every kind of line in it, and
// nothing of the fight left in the scene afterwards.
TEST(SimWaveTest, AWaveOnAMapPrintsTheSameTimelineEveryTime) {
    for (const char* wave : {"1", "15"}) {
        SCOPED_TRACE(wave);
        const std::string command =
            "wave --seed 3 --map '" + kData + "/bend-lane.map' --wave " + wave;
        const SimResult first = RunSim(command);
        ASSERT_EQ(first.m_ExitCode, 0) << first.m_Err;
        EXPECT_EQ(RunSim(command).m_Out, first.m_Out);
        for (const char* expected :
             {" spawn ", " shot    Bowman Post at (2,3) -> ", " hit ", " killed ",
              "left after the wave: 0 enemies and projectiles"}) {
            EXPECT_NE(first.m_Out.find(expected), std::string::npos) << expected << first.m_Out;
        }
    }
    // Wave 15 is too strong for three towers: enemies reach the crystal and cost lives.
    const SimResult strong = RunSim("wave --seed 3 --map '" + kData + "/bend-lane.map' --wave 15");
    EXPECT_NE(strong.m_Out.find(" reached the crystal of lane 0, lives 9\n"), std::string::npos);
}

// The number of enemies the summary line counts.
int CountSpawned(const std::string& a_Out) {
    const std::size_t summary = a_Out.rfind("\nwave ");
    const std::size_t colon = a_Out.find(": ", summary);
    return summary == std::string::npos || colon == std::string::npos
               ? -1
               : std::stoi(a_Out.substr(colon + 2));
}

// The fight is the run's own, started as the menus start it: the campaign's wave budget makes
// the wave, and the wave's end counts the wave and pays a mana for the lane, as the turn loop
// does.
TEST(SimWaveTest, TheRunsOwnHooksActOnTheWave) {
    const std::string map = " --seed 3 --map '" + kData + "/bend-lane.map' --wave 15";
    const SimResult base = RunSim("wave --campaign BaseGame" + map);
    const SimResult larger = RunSim("wave --campaign Progress" + map);
    ASSERT_EQ(base.m_ExitCode, 0) << base.m_Err;
    ASSERT_EQ(larger.m_ExitCode, 0) << larger.m_Err;
    EXPECT_GT(CountSpawned(larger.m_Out), CountSpawned(base.m_Out)) << larger.m_Out;
    for (const char* expected :
         {" resource Lives 10 -> 9\n", " resource Wave 14 -> 15\n", " resource Mana 0 -> 1\n"}) {
        EXPECT_TRUE(Contains(base.m_Out, expected)) << expected << base.m_Out;
    }
}

TEST(SimWaveTest, AMapWithAnUnknownLetterIsRefusedWithItsLine) {
    const SimResult run = RunSim("wave --map '" + kData + "/bad-letter.map'");
    EXPECT_EQ(run.m_ExitCode, 3);
    EXPECT_NE(run.m_Err.find("bad-letter.map:3: \"Z\" is no map character and no tile letter"),
              std::string::npos)
        << run.m_Err;
}

}  // namespace

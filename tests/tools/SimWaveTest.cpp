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

TEST(SimWaveTest, AMapWithAnUnknownLetterIsRefusedWithItsLine) {
    const SimResult run = RunSim("wave --map '" + kData + "/bad-letter.map'");
    EXPECT_EQ(run.m_ExitCode, 3);
    EXPECT_NE(run.m_Err.find("bad-letter.map:3: \"Z\" is no map character and no tile letter"),
              std::string::npos)
        << run.m_Err;
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/SimRunner.h"

namespace {

const std::string kData = std::string(SHOREGUARD_TEST_DATA_DIR);

// One wave on the bent lane: the same timeline on every run, every kind of line in it, and
// nothing of the fight left in the scene afterwards.
TEST(SimWaveTest, AWaveOnAMapPrintsTheSameTimelineEveryTime) {
    for (const char* wave : {"1", "27"}) {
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
    // Wave 27 is too strong for three towers: enemies reach the crystal and cost lives.
    const SimResult strong = RunSim("wave --seed 3 --map '" + kData + "/bend-lane.map' --wave 27");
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
// the wave, a relic worn hurts the first enemies as they spawn, and the wave's end counts the
// wave and pays a mana for the lane, as the turn loop does.
TEST(SimWaveTest, TheRunsOwnHooksActOnTheWave) {
    const std::string map = " --seed 3 --map '" + kData + "/bend-lane.map' --wave 27";
    const SimResult base = RunSim("wave --campaign BaseGame" + map);
    const SimResult larger = RunSim("wave --campaign Progress" + map);
    const SimResult relic = RunSim("wave --relic 'Gilded Anchor Charm'" + map);
    for (const SimResult* run : {&base, &larger, &relic}) {
        ASSERT_EQ(run->m_ExitCode, 0) << run->m_Err;
    }
    EXPECT_GT(CountSpawned(larger.m_Out), CountSpawned(base.m_Out)) << larger.m_Out;
    for (const char* expected :
         {" resource Lives 10 -> 9\n", " resource Wave 26 -> 27\n", " resource Mana 0 -> 1\n",
          " spawn   Reef Raider #1 on lane 0, health 6.00\n"}) {
        EXPECT_TRUE(Contains(base.m_Out, expected)) << expected << base.m_Out;
    }
    // A fifth of its health, of which its armour takes half.
    for (const char* expected :
         {"\nrelic Gilded Anchor Charm\n", " spawn   Reef Raider #1 on lane 0, health 5.40\n"}) {
        EXPECT_TRUE(Contains(relic.m_Out, expected)) << expected << relic.m_Out;
    }
}

TEST(SimWaveTest, WhatCannotBeFoughtIsRefused) {
    struct Refusal {
        std::string m_Arguments;
        int m_ExitCode;
        std::string m_Error;
    };
    const std::vector<Refusal> refusals{
        {"--map '" + kData + "/bad-letter.map'", 3,
         "bad-letter.map:3: \"Z\" is no map character and no tile letter"},
        {"--map '" + kData + "/bend-lane.map' --relic 'No Such Charm'", 2,
         "unknown relic \"No Such Charm\""},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.m_Arguments);
        const SimResult run = RunSim("wave " + refusal.m_Arguments);
        EXPECT_EQ(run.m_ExitCode, refusal.m_ExitCode);
        EXPECT_TRUE(Contains(run.m_Err, refusal.m_Error)) << run.m_Err;
        EXPECT_EQ(run.m_Out, "");
    }
}

}  // namespace

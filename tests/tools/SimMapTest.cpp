/*
 * Checks the sim's map command: the island drawn from a seed, and the tile groups laid on it from
 * a list file. Each test builds an argument string, runs it and looks for whole report fragments,
 * so coordinates and refusal wording are both fixed by the expectations. Seed, guild and list file
 * belong together, and changing one of them can move every expected coordinate.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/SimRunner.h"

namespace {

// The path goes into the command between single quotes, so spaces in the data folder do not split
// it.
const std::string kPlacements = std::string(SHOREGUARD_TEST_DATA_DIR) + "/map-placements.txt";

TEST(SimMapTest, TheSameSeedDrawsTheSameIsland) {
    const SimResult first = RunSim("map --seed 11 --guild Founders");
    const SimResult second = RunSim("map --seed 11 --guild Founders");
    ASSERT_EQ(first.m_ExitCode, 0) << first.m_Err;
    EXPECT_EQ(first.m_Out, second.m_Out);
    EXPECT_NE(first.m_Out.find('@'), std::string::npos) << first.m_Out;
    EXPECT_NE(first.m_Out.find("lane 0: crystal"), std::string::npos) << first.m_Out;
}

TEST(SimMapTest, PlacementsReportTheirResultOrTheirMessage) {
    const SimResult result = RunSim("map --seed 1 --guild Founders --place '" + kPlacements + "'");
    // A refused placement or an unknown group name is part of the report and not a failure of the
    // command, so the exit code stays 0.
    ASSERT_EQ(result.m_ExitCode, 0) << result.m_Err;
    const std::string& out = result.m_Out;
    // The route reads from its outer end to the crystal. With the crystal at (2,-1) and (2,0) as
    // its neighbour on the route, "leaving Up" is the direction in which y grows.
    for (const char* expected : {
             "place Long Road at (2,1) turned 0: placed, 1 bridge(s) and 0 bomb(s) used",
             "place Bowman Post at (2,0) turned 0: Cannot be placed on top of another tile",
             "place Bowman Post at (2,-1) turned 0: Cannot be placed on a crystal",
             "place Straight Road at (2,3) turned 1: Cannot cut off a road",
             "place Bowman Post at (-2,0) turned 0: Must be placed next to something already built",
             "place Bowman Post at (3,1) turned 0: Must be placed on ground",
             "no tile group of this run is named \"Nowhere Road\"",
             "lane 0: crystal (2,-1) leaving Up, route (2,2) (2,1) (2,0) (2,-1)",
         }) {
        EXPECT_NE(out.find(expected), std::string::npos) << expected << "\nin\n" << out;
    }
    // Placing must be as repeatable as drawing, refusals included.
    EXPECT_EQ(RunSim("map --seed 1 --guild Founders --place '" + kPlacements + "'").m_Out, out);
}

TEST(SimMapTest, AGuildThatKeepsTowersApartRefusesNeighbours) {
    const std::string list = std::string(SHOREGUARD_TEST_DATA_DIR) + "/map-placements-apart.txt";
    const SimResult result = RunSim("map --seed 1 --guild Architects --place '" + list + "'");
    ASSERT_EQ(result.m_ExitCode, 0) << result.m_Err;
    for (const char* expected : {
             "place Bowman Post at (0,0) turned 0: Cannot be placed next to another tower",
             // A guild's new-lane group opens a second lane.
             "lane 1: crystal (-1,-1) leaving Up, route (-1,1) (-1,0) (-1,-1)",
         }) {
        EXPECT_NE(result.m_Out.find(expected), std::string::npos) << expected << "\nin\n"
                                                                  << result.m_Out;
    }
}

TEST(SimMapTest, UnknownGuildsAndMissingListsAreRefused) {
    // The two codes tell the causes apart: 2 for a name the command does not know, 3 for a list
    // file that cannot be read.
    EXPECT_EQ(RunSim("map --guild Nobody").m_ExitCode, 2);
    EXPECT_EQ(RunSim("map --place /nonexistent/list.txt").m_ExitCode, 3);
}

}  // namespace

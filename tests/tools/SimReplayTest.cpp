#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "tools/SimRunner.h"

namespace {

const std::string kReplays = std::string(SHOREGUARD_TEST_DATA_DIR) + "/replays/";

// The hashes pin the whole run: a change to the rules, the content or the deal that alters
// what these few turns do shows here, and the canonical text (`sim replay --state`) says where.
TEST(SimReplayTest, EachRunEndsOnItsHashEveryTimeAndWhenReplayed) {
    struct Case {
        const char* m_Name;
        int m_Seed;
        const char* m_Mode;
        const char* m_Guild;
        const char* m_Actions;
        const char* m_Hash;
        // The day it is played on; empty: the test's day.
        const char* m_Date = "";
    };
    const Case cases[] = {
        {"campaign", 1, "Campaign", "Founders", "campaign-founders.txt", "0bfd7443bfdf9b4c"},
        {"endless, ending with a group held", 7, "Endless", "Cannoneers", "endless-cannoneers.txt",
         "3e1bd47d560961ef"},
        {"gauntlet", 3, "Gauntlet", "Merchants", "gauntlet-merchants.txt", "8a6dfd30f2a4219c"},
        // Played on a day that is not the test's and replayed on the test's: the header's day
        // wins, or the replay would be the other day's island.
        {"daily, replayed on another day", 5, "Daily", "Founders", "campaign-founders.txt",
         "19f49ae05c484ad5", "2025-03-15"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.m_Name);
        const std::string recording = SimTempPath(test.m_Actions);
        const std::string play = "play --seed " + std::to_string(test.m_Seed) + " --mode " +
                                 test.m_Mode + " --guild " + test.m_Guild + " --script '" +
                                 kReplays + test.m_Actions + "'" +
                                 (*test.m_Date ? std::string(" --date ") + test.m_Date : "");
        const SimResult first = RunSim(play);
        const SimResult recorded = RunSim(play + " --record '" + recording + "'");
        ASSERT_EQ(first.m_ExitCode, 0) << first.m_Err;
        ASSERT_EQ(recorded.m_ExitCode, 0) << recorded.m_Err;
        // Played again, and recorded while played, the run is the same to the last line.
        EXPECT_EQ(recorded.m_Out, first.m_Out);
        EXPECT_EQ(FinalStateHash(first.m_Out), test.m_Hash) << first.m_Out;

        std::ifstream file(recording);
        std::string header;
        std::getline(file, header);
        EXPECT_EQ(header, std::string("# replay mode ") + test.m_Mode + " guild " + test.m_Guild +
                              " campaign BaseGame seed " + std::to_string(test.m_Seed) +
                              (*test.m_Date ? std::string(" date ") + test.m_Date : ""));
        const SimResult replay = RunSim("replay --state '" + recording + "'");
        std::remove(recording.c_str());
        ASSERT_EQ(replay.m_ExitCode, 0) << replay.m_Err;
        EXPECT_EQ(FinalStateHash(replay.m_Out), FinalStateHash(first.m_Out)) << replay.m_Out;
    }
}

TEST(SimReplayTest, AFileThatNamesNoRunIsRefused) {
    struct Case {
        const char* m_Name;
        const char* m_Header;
    };
    const Case cases[] = {
        {"a plain script", "take"},
        {"no seed", "# replay mode Campaign guild Founders campaign BaseGame"},
        {"a seed that is no number", "# replay mode Campaign guild Founders seed 1x"},
        {"an empty file", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.m_Name);
        const std::string path = SimTempPath("refused");
        std::ofstream(path) << test.m_Header << (*test.m_Header ? "\nwave\n" : "");
        const SimResult result = RunSim("replay '" + path + "'");
        std::remove(path.c_str());
        EXPECT_EQ(result.m_ExitCode, 3);
        EXPECT_NE(result.m_Err.find("is not a recording"), std::string::npos) << result.m_Err;
    }
    EXPECT_EQ(RunSim("replay /nonexistent/run.txt").m_ExitCode, 3);
    // A header naming a guild the game does not have is refused as `sim play` refuses it.
    const std::string path = SimTempPath("unknown-guild");
    std::ofstream(path) << "# replay mode Campaign guild Sailors campaign BaseGame seed 1\n";
    const SimResult unknown = RunSim("replay '" + path + "'");
    std::remove(path.c_str());
    EXPECT_EQ(
        unknown.m_ExitCode,
        RunSim("play --guild Sailors --script '" + kReplays + "campaign-founders.txt'").m_ExitCode);
    EXPECT_NE(unknown.m_ExitCode, 0);
}

}  // namespace

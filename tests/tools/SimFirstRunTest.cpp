#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tools/SimRunner.h"

namespace {

// The first waves must forgive a new player: towers beside the road, roads carried on, and no
// life lost in any of the first five waves.
TEST(SimFirstRunTest, ANewPlayerHoldsTheFirstFiveWavesWithoutALeak) {
    const std::string script = std::string(SHOREGUARD_TEST_DATA_DIR) + "/first-run.txt";
    const SimResult result =
        RunSim("play --seed 1 --mode Campaign --guild Founders --script '" + script + "'");
    ASSERT_EQ(result.m_ExitCode, 0) << result.m_Err;
    // Every placement went down where the player meant it to.
    const auto count = [&result](const std::string& a_Part) {
        std::size_t found = 0;
        for (std::size_t at = result.m_Out.find(a_Part); at != std::string::npos;
             at = result.m_Out.find(a_Part, at + 1)) {
            ++found;
        }
        return found;
    };
    EXPECT_EQ(count("> place\n  done [OnBuildPhase]\n"), count("> place\n")) << result.m_Out;
    const std::regex summary("summary: kills (\\d+), lives lost (\\d+), coins gained (\\d+)");
    std::vector<int> livesLost;
    std::vector<int> kills;
    for (auto match = std::sregex_iterator(result.m_Out.begin(), result.m_Out.end(), summary);
         match != std::sregex_iterator(); ++match) {
        kills.push_back(std::stoi((*match)[1]));
        livesLost.push_back(std::stoi((*match)[2]));
    }
    ASSERT_EQ(livesLost.size(), 5u) << result.m_Out;
    for (std::size_t wave = 0; wave < livesLost.size(); ++wave) {
        EXPECT_EQ(livesLost[wave], 0) << "wave " << wave + 1 << "\n" << result.m_Out;
        EXPECT_GT(kills[wave], 0) << "wave " << wave + 1 << "\n" << result.m_Out;
    }
    EXPECT_TRUE(Contains(result.m_Out, "wave 6 of 30: lives 10,")) << result.m_Out;
}

}  // namespace

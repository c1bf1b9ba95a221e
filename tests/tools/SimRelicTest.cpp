#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "tools/SimRunner.h"

namespace {

const std::string kScript = std::string(SHOREGUARD_TEST_DATA_DIR) + "/relic-shrine.txt";

// The shrine's script with RELIC replaced by a_Choice, written where this test may write.
std::string WriteScript(const std::string& a_Choice) {
    std::ifstream in(kScript);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    text = std::regex_replace(text, std::regex("choose RELIC"), "choose " + a_Choice);
    const std::string path = SimTempPath("relic-shrine-" + a_Choice + ".txt");
    std::ofstream(path) << text;
    return path;
}

// A relic met in a run acts in the waves after it: the shard pays for the tower built beside the
// crystal, where the knot (which pays for something else) does not; the run plays the same each
// time.
TEST(SimRelicTest, ARelicTakenAtTheShrineActsInTheFollowingWaves) {
    struct Case {
        const char* m_Choice;
        const char* m_Relic;
        const char* m_CoinsAfter;
    };
    const Case cases[] = {
        {"3", "relics: Crystal Shard\n", "wave 5 of 30: lives 9, coins 8 "},
        {"2", "relics: Frugal Knot\n", "wave 5 of 30: lives 9, coins 6 "},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.m_Relic);
        const std::string play = "play --seed 1 --mode Campaign --guild Founders --script '" +
                                 WriteScript(test.m_Choice) + "'";
        const SimResult first = RunSim(play);
        ASSERT_EQ(first.m_ExitCode, 0) << first.m_Err;
        EXPECT_TRUE(Contains(first.m_Out, "encounter Relic Shrine: Choose one relic."))
            << first.m_Out;
        EXPECT_TRUE(Contains(first.m_Out, test.m_Relic)) << first.m_Out;
        EXPECT_TRUE(Contains(first.m_Out, test.m_CoinsAfter)) << first.m_Out;
        EXPECT_EQ(RunSim(play).m_Out, first.m_Out);
    }
}

// A relic bought at the black market costs its rarity's price, and pays with a message in each
// turn the player builds nothing.
TEST(SimRelicTest, ARelicBoughtAtTheBlackMarketPaysForItself) {
    const std::string play = "play --seed 1 --mode Campaign --guild Students --script '" +
                             std::string(SHOREGUARD_TEST_DATA_DIR) + "/black-market-relic.txt'";
    const SimResult first = RunSim(play);
    ASSERT_EQ(first.m_ExitCode, 0) << first.m_Err;
    for (const char* expected : {
             "  5. Patient Hourglass (Uncommon relic, 5 coins): ",
             "  5. Patient Hourglass (Uncommon relic, 5 coins) taken: ",
             "wave 3 of 30: lives 16, coins 0 (+1)",
             "relics: Patient Hourglass\n",
             "  wave over\n  message: Patient Hourglass: Coins 3\n",
             // Each wave is summed up after what floated up during it.
             "  message: Wave complete Coins 1\n  summary: kills 0, lives lost 1, coins gained 1\n",
             "wave 5 of 30: lives 13, coins 8 (+1)",
         }) {
        EXPECT_TRUE(Contains(first.m_Out, expected)) << expected << "\n" << first.m_Out;
    }
    EXPECT_EQ(RunSim(play).m_Out, first.m_Out);
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "tools/ContentCopy.h"
#include "tools/SimRunner.h"

namespace {

constexpr int kWaves = 101;

// Endless content a bot outlives by far: towers a thousand times as strong, and waves of one
// enemy a lane at the first wave's health, so the run is quick however long it goes.
class EndlessContent : public ContentCopy {
public:
    EndlessContent() {
        Edit("tower-stats.json", [](platform::Json& a_Towers) {
            for (platform::Json& tower : a_Towers) {
                tower["m_Damage"] = tower["m_Damage"].get<double>() * 1000.0;
            }
        });
        Edit("game-modes-endless.json", [](platform::Json& a_Modes) {
            for (platform::Json& mode : a_Modes) {
                mode["m_WaveBudgetExponent"] = 0.0;
                mode["m_HPScalingPerWave"] = 1.0;
            }
        });
    }
};

// The wave counter goes past 99: a bot's Endless run fights on beyond wave 100, and its
// recording, played as a script and replayed, fights the same waves to the same state.
TEST(SimEndlessTest, AnEndlessRunPlaysOnPastWaveOneHundred) {
    const EndlessContent content;
    for (const char* mode : {"Endless", "EndlessSingleLane"}) {
        SCOPED_TRACE(mode);
        const std::string choice =
            std::string("--mode ") + mode + " --seed 1 --content '" + content.GetContent() + "'";
        const std::string recording = SimTempPath(std::string("endless-") + mode + ".txt");
        const SimResult bot = RunSim("bot --trials 0 " + choice + " --max-waves " +
                                     std::to_string(kWaves) + " --record '" + recording + "'");
        ASSERT_EQ(bot.m_ExitCode, 0) << bot.m_Err;
        EXPECT_TRUE(Contains(bot.m_Out, "\nwave 100: lives ")) << bot.m_Out;
        EXPECT_TRUE(Contains(bot.m_Out, "\nstopped at wave 101, score ")) << bot.m_Out;
        std::smatch hash;
        ASSERT_TRUE(std::regex_search(bot.m_Out, hash, std::regex("state hash ([0-9a-f]{16})")));

        // The recording's header is a comment to a script.
        const SimResult play = RunSim("play " + choice + " --script '" + recording + "'");
        const SimResult replay =
            RunSim("replay --content '" + content.GetContent() + "' '" + recording + "'");
        std::filesystem::remove(recording);
        ASSERT_EQ(play.m_ExitCode, 0) << play.m_Err;
        EXPECT_TRUE(Contains(play.m_Out, "\nwave 102 of 1000: lives ")) << play.m_Out;
        EXPECT_EQ(FinalStateHash(play.m_Out), hash[1].str());
        ASSERT_EQ(replay.m_ExitCode, 0) << replay.m_Err;
        EXPECT_EQ(FinalStateHash(replay.m_Out), hash[1].str());
    }
}

}  // namespace

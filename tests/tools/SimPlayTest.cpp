#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tools/SimRunner.h"

namespace {

const std::string kFiveTurns = std::string(SHOREGUARD_TEST_DATA_DIR) + "/play-five-turns.txt";

bool Contains(const std::string& a_Text, const std::string& a_Part) {
    return a_Text.find(a_Part) != std::string::npos;
}

TEST(SimPlayTest, AScriptPlaysFiveTurnsTheSameWayEveryTime) {
    const std::string command =
        "play --seed 1 --mode Campaign --guild Founders --script '" + kFiveTurns + "'";
    const SimResult first = RunSim(command);
    ASSERT_EQ(first.m_ExitCode, 0) << first.m_Err;
    EXPECT_EQ(RunSim(command).m_Out, first.m_Out);
    const std::string& out = first.m_Out;
    for (const char* expected : {
             // A placement the stock cannot pay for says why and leaves the group held.
             "> place\n  Must be placed on ground [OnPlaceTileGroup]\n",
             "> cancel\n  done [OnBuildPhase]\n",
             "lane 0: crystal (2,-1) leaving Up, route (2,1) (2,0) (2,-1)",
             "> place\n  Cannot be placed on a crystal [OnPlaceTileGroup]\n",
             "> wave\n  a wave starts only from the build phase\n",
             // Two towers are not enough: the fifth wave takes the last lives.
             "wave 5 of 30: lives 0,",
             "the run is over",
         }) {
        EXPECT_TRUE(Contains(out, expected)) << expected << "\nin\n" << out;
    }
}

TEST(SimPlayTest, AnUnknownActionIsRefusedAndTheRunGoesOnUnchanged) {
    // The same script without the unknown action must play exactly the same run.
    std::ifstream script(kFiveTurns);
    const std::filesystem::path withoutPath =
        std::filesystem::temp_directory_path() / "shoreguard-play-without-jump.txt";
    std::ofstream without(withoutPath);
    for (std::string line; std::getline(script, line);) {
        if (line != "jump") {
            without << line << '\n';
        }
    }
    without.close();

    const std::string with = RunSim("play --seed 1 --script '" + kFiveTurns + "'").m_Out;
    const std::string plain = RunSim("play --seed 1 --script '" + withoutPath.string() + "'").m_Out;
    std::filesystem::remove(withoutPath);
    const std::string refusal =
        "> jump\n  unknown action \"jump\": expected one of " +
        std::string(
            "take, skip, move X Y, rotate, place, cancel, claim, wave, fast, options, "
            "close, abandon, restart, save-quit, howto, escape, map; at the end: next, continue, "
            "again\n");
    const std::size_t refused = with.find(refusal);
    ASSERT_NE(refused, std::string::npos) << with;
    EXPECT_EQ(std::string(with).erase(refused, refusal.size()), plain);
}

TEST(SimPlayTest, TheOptionsRestartTheRunOrSaveItAndLeave) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "shoreguard-play-options.txt";
    std::ofstream(path) << "restart\noptions\nrestart\ntake\nclose\noptions\nsave-quit\ntake\n";
    const SimResult result = RunSim("play --seed 1 --script '" + path.string() + "'");
    std::filesystem::remove(path);
    ASSERT_EQ(result.m_ExitCode, 0) << result.m_Err;
    for (const char* expected : {
             "> restart\n  restart is in the options\n",
             "> restart\n  a new run [OnBuildPhase]\n",
             "> save-quit\n  save and quit is not available: this run cannot be saved\n",
         }) {
        EXPECT_TRUE(Contains(result.m_Out, expected)) << expected << "\nin\n" << result.m_Out;
    }
}

TEST(SimPlayTest, WithoutAScriptOrATerminalThereIsNothingToPlay) {
    EXPECT_NE(RunSim("play --seed 1").m_ExitCode, 0);
    EXPECT_EQ(RunSim("play --script /nonexistent/actions.txt").m_ExitCode, 3);
}

}  // namespace

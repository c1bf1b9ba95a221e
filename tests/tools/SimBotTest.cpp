#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "tools/SimRunner.h"

namespace {

// The lines one run prints, from its first wave line to its result.
std::string RunBlock(const std::string& a_Out, int a_Seed) {
    const std::string header = "seed " + std::to_string(a_Seed) + "\n";
    const std::size_t start = a_Out.find(header);
    if (start == std::string::npos) {
        return {};
    }
    const std::size_t end = a_Out.find("\nseed ", start + header.size());
    const std::size_t summary = a_Out.find("\nruns ", start + header.size());
    const std::size_t stop = std::min(end, summary);
    return a_Out.substr(start + header.size(), stop - start - header.size() + 1);
}

// Runs of a Campaign bot lose within a few waves: whole runs stay fast here.
TEST(SimBotTest, ABotRunPrintsItsWavesAndResultTheSameWayEveryTime) {
    const std::regex waveLine(R"(^wave \d+: lives \d+, coins \d+, towers \d+, kills \d+$)");
    const std::regex resultLine(
        R"(^(victory|defeat|stopped|stuck) at wave \d+, score \d+, state hash [0-9a-f]{16})"
        R"((: no end after \d+ turns)?$)");
    // What the run opened up, when it opened anything.
    const std::regex unlockedLine(
        R"(^unlocked: [^,]+ \([a-z ]+ at level \d+\)(, [^,]+ \([a-z ]+ at level \d+\))*$)");
    struct Case {
        const char* m_Arguments;
        const char* m_Result;
        int m_ExitCode;
    };
    for (const Case& test : {
             // A whole run, its placements untried to keep it short.
             Case{"--seed 1 --mode Campaign --guild Founders --trials 0", "at wave ", 0},
             Case{"--seed 2 --max-waves 2", "stopped at wave 2, score ", 0},
             // A run that has not ended in its turns fails the command.
             Case{"--seed 2 --stuck-after 2", "stuck at wave 2, score ", 4},
         }) {
        SCOPED_TRACE(test.m_Arguments);
        const std::string command = std::string("bot ") + test.m_Arguments;
        const SimResult first = RunSim(command);
        ASSERT_EQ(first.m_ExitCode, test.m_ExitCode) << first.m_Err;
        EXPECT_EQ(RunSim(command).m_Out, first.m_Out);
        EXPECT_TRUE(Contains(first.m_Out, test.m_Result)) << first.m_Out;

        std::istringstream lines(first.m_Out);
        int waves = 0;
        int results = 0;
        for (std::string line; std::getline(lines, line);) {
            if (std::regex_match(line, waveLine)) {
                EXPECT_TRUE(line.starts_with("wave " + std::to_string(++waves) + ":")) << line;
            } else if (!std::regex_match(line, unlockedLine)) {
                EXPECT_TRUE(std::regex_match(line, resultLine)) << line;
                ++results;
            }
        }
        EXPECT_GT(waves, 0) << first.m_Out;
        EXPECT_EQ(results, 1) << first.m_Out;
    }
}

TEST(SimBotTest, ASeriesOfRunsPlaysEachSeedAsItPlaysAloneAndSumsThemUp) {
    // The searching bot, whose trials must leave nothing behind either.
    const std::string waves = " --max-waves 4";
    const SimResult series = RunSim("bot --seed 1 --runs 3" + waves);
    ASSERT_EQ(series.m_ExitCode, 0) << series.m_Err;
    EXPECT_EQ(RunSim("bot --seed 1 --runs 3" + waves).m_Out, series.m_Out);
    // Nothing of one run may leak into the next: not the island, not the shared generators.
    for (const int seed : {1, 2, 3}) {
        const SimResult alone = RunSim("bot --seed " + std::to_string(seed) + waves);
        EXPECT_EQ(RunBlock(series.m_Out, seed), alone.m_Out) << "seed " << seed;
    }
    EXPECT_TRUE(
        std::regex_search(series.m_Out, std::regex(R"(\nruns 3: won \d \(\d+%\), stuck 0\n)")))
        << series.m_Out;
    EXPECT_TRUE(std::regex_search(series.m_Out,
                                  std::regex(R"(\nwaves reached \(wave:runs\):( \d+:\d)+\n$)")))
        << series.m_Out;
}

// A recorded bot run replays to the state the bot ended on.
TEST(SimBotTest, ARecordedRunReplaysToTheSameStateHash) {
    const std::string recording = SimTempPath("bot-recording.txt");
    const SimResult run = RunSim("bot --seed 4 --max-waves 3 --record '" + recording + "'");
    ASSERT_EQ(run.m_ExitCode, 0) << run.m_Err;
    const std::smatch hash = [&run] {
        std::smatch match;
        std::regex_search(run.m_Out, match, std::regex("state hash ([0-9a-f]{16})"));
        return match;
    }();
    ASSERT_FALSE(hash.empty()) << run.m_Out;
    const SimResult replay = RunSim("replay '" + recording + "'");
    std::filesystem::remove(recording);
    ASSERT_EQ(replay.m_ExitCode, 0) << replay.m_Err;
    EXPECT_TRUE(Contains(replay.m_Out, "state hash " + hash[1].str())) << replay.m_Out;
    EXPECT_NE(RunSim("bot --runs 2 --record '" + recording + "'").m_ExitCode, 0);
}

// The short soak: twenty runs over every mode and a different guild each, every one ending (a
// stuck run fails the command; under the sanitizers a leak or a fault fails it too). The long
// form is in the README.
TEST(SimBotTest, ASoakOverEveryModeEndsEveryRun) {
    struct Soak {
        const char* m_Mode;
        const char* m_Guild;
    };
    int seed = 100;
    for (const Soak& soak :
         {Soak{"Campaign", "Architects"}, Soak{"Gauntlet", "Carpenters"}, Soak{"Daily", "Founders"},
          Soak{"Endless", "Cannoneers"}, Soak{"EndlessSingleLane", "Pathfinders"}}) {
        SCOPED_TRACE(soak.m_Mode);
        const SimResult run = RunSim("bot --trials 0 --runs 4 --seed " + std::to_string(seed) +
                                     " --mode " + soak.m_Mode + " --guild " + soak.m_Guild);
        seed += 4;
        ASSERT_EQ(run.m_ExitCode, 0) << run.m_Err;
        EXPECT_TRUE(Contains(run.m_Out, "runs 4: won ")) << run.m_Out;
        EXPECT_TRUE(Contains(run.m_Out, ", stuck 0\n")) << run.m_Out;
    }
}

// Sound draws from a generator of its own: asking a silent backend for every sound, muting it, or
// having no sound at all plays the very same runs.
TEST(SimBotTest, SoundOnMutedOrHeadlessPlaysTheSameRuns) {
    for (const char* mode : {"Campaign", "Gauntlet", "Daily", "Endless", "EndlessSingleLane"}) {
        SCOPED_TRACE(mode);
        const std::string series =
            std::string("bot --trials 0 --runs 3 --date 2025-03-14 --mode ") + mode + " --sound ";
        const SimResult headless = RunSim(series + "none");
        const SimResult silent = RunSim(series + "silent");
        const SimResult muted = RunSim(series + "muted");
        ASSERT_EQ(headless.m_ExitCode, 0) << headless.m_Err;
        EXPECT_TRUE(Contains(headless.m_Out, "state hash ")) << headless.m_Out;
        EXPECT_EQ(silent.m_Out, headless.m_Out);
        EXPECT_EQ(muted.m_Out, headless.m_Out);
        EXPECT_TRUE(Contains(silent.m_Err, "sounds played ")) << silent.m_Err;
        EXPECT_FALSE(Contains(silent.m_Err, "sounds played 0\n")) << silent.m_Err;
        EXPECT_TRUE(Contains(muted.m_Err, "sounds played 0\n")) << muted.m_Err;
        // What a run is heard doing: its spawns, hits and leaks, its deals, placements and coins,
        // and each wave's start and end (a few runs need not kill).
        for (const char* kind :
             {" spawn:", " hit:", " life_lost:", " card_deal:", " tile_placement:",
              " coins_gained:", " fanfare:", " wave_complete:"}) {
            EXPECT_TRUE(Contains(silent.m_Err, kind)) << kind << "\n" << silent.m_Err;
        }
    }
}

TEST(SimBotTest, AnUnknownModeIsRefused) {
    const SimResult run = RunSim("bot --mode Sprint");
    EXPECT_NE(run.m_ExitCode, 0);
    EXPECT_TRUE(Contains(run.m_Err, "unknown: Sprint")) << run.m_Err;
}

}  // namespace

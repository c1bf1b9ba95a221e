/*
 * Checks that WaveTrial::Run hands back the outcome its function returns while memory, open files
 * and new files stay as they were for the caller, and that it gives no outcome when the function
 * ends its process.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "WaveTrial.h"
#include "platform/FileSystem.h"
#include "tools/SimRunner.h"

namespace {

std::string ReadText(const std::string& a_Path) {
    std::ifstream in(a_Path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The trial plays on a copy: what it changes, writes or prints stays there, and only its outcome
// comes back.
TEST(WaveTrialTest, TheCopyChangesNothingOfTheRun) {
    const std::string open = SimTempPath("trial-open.txt");
    const std::string fresh = SimTempPath("trial-fresh.txt");
    std::ofstream recording(open);
    recording << "before\n";
    // Flushed before the trial, so the stream buffer the copy starts with holds no text of the
    // run's own.
    recording.flush();
    int lives = 10;
    const std::optional<WaveTrial::Outcome> outcome = WaveTrial::Run([&]() {
        // Captured by reference: called directly, this would leave the test's own lives at 0.
        lives = 0;
        recording << "written by the copy\n";
        recording.flush();
        platform::FileSystem::WriteFileAtomic(fresh, "written by the copy");
        std::printf("printed by the copy\n");
        WaveTrial::Outcome result;
        result.m_LivesLost = 3;
        result.m_Kills = 7;
        result.m_FreeCells = 11;
        return result;
    });
    recording << "after\n";
    recording.close();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->m_LivesLost, 3);
    EXPECT_EQ(outcome->m_Kills, 7);
    EXPECT_EQ(outcome->m_FreeCells, 11);
    EXPECT_EQ(lives, 10);
    EXPECT_EQ(ReadText(open), "before\nafter\n");
    EXPECT_FALSE(std::filesystem::exists(fresh));
    std::filesystem::remove(open);
}

TEST(WaveTrialTest, ACopyThatDiesTellsNothing) {
    // _exit ends the process on the spot, so no outcome is ever returned; run in the test's own
    // process, it would end the tests too.
    EXPECT_FALSE(WaveTrial::Run([]() -> WaveTrial::Outcome { ::_exit(3); }).has_value());
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestDate.h"
#include "platform/FileSystem.h"
#include "platform/Json.h"
#include "tools/SimRunner.h"

namespace {

// sim killed outright at many moments while it saves and continues a run every turn: the saved
// run left behind always reads and continues, and the progress file always reads.
TEST(SimKillTest, AKilledSaveLeavesTheOldSaveOrTheNew) {
    const std::string folder = SimTempPath("killed");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string script = SimTempPath("killed-script.txt");
    std::ofstream(script) << "map\n";
    for (int millis = 5; millis <= 250; millis += 7) {
        SCOPED_TRACE("killed after " + std::to_string(millis) + " ms");
        const std::string delay = std::to_string(millis / 1000.0);
        RunSim("bot --trials 0 --mode Endless --seed " + std::to_string(millis) +
               " --resume-every 1 --runs 3 --date " + test_date::GetDate() + " --data '" + folder +
               "' >/dev/null 2>&1 & pid=$!; sleep " + delay + "; kill -9 $pid; wait $pid");
        // Killed before it first wrote anything.
        if (!std::filesystem::exists(folder + "/SaveData.json")) {
            continue;
        }
        platform::Json progress;
        ASSERT_TRUE(platform::ParseJson(
            platform::FileSystem::ReadFile(folder + "/SaveData.json").value_or(""), progress));
        if (!std::filesystem::exists(folder + "/RunSave.json")) {
            continue;
        }
        const SimResult resumed = RunSim("play --resume --mode Endless --data '" + folder +
                                         "' --script '" + script + "'");
        ASSERT_EQ(resumed.m_ExitCode, 0) << resumed.m_Err;
        EXPECT_FALSE(Contains(resumed.m_Err, "cannot be continued")) << resumed.m_Err;
        EXPECT_FALSE(std::filesystem::exists(folder + "/RunSave.json.bad"));
    }
    std::filesystem::remove_all(folder);
    std::filesystem::remove(script);
}

}  // namespace

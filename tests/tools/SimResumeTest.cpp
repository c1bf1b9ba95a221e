#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Json.h"
#include "tools/SimRunner.h"

namespace {

// The hash the bot prints with its result line; the unlocks may follow it.
std::string BotStateHash(const std::string& a_Out) {
    static const std::regex kResult(
        R"((victory|defeat|stopped) at wave \d+, score \d+, state hash ([0-9a-f]{16}))");
    std::smatch match;
    return std::regex_search(a_Out, match, kResult) ? match[2].str() : std::string();
}

class SimResumeTest : public testing::TestWithParam<const char*> {};

// Saved and continued in a fresh engine every turn, or every third, a run ends exactly as the
// uninterrupted one: the island, the cards, the encounters and the fights are the same.
TEST_P(SimResumeTest, AResumedRunEndsOnTheUninterruptedState) {
#ifdef SHOREGUARD_SANITIZED_TESTS
    // Under the sanitizers a run continued every turn is slow: one guild and seed each.
    const std::vector<const char*> guilds{"Merchants"};
    const std::vector<int> seeds{2};
#else
    const std::vector<const char*> guilds{"Founders", "Merchants", "Cannoneers", "Pathfinders",
                                          "Engineers"};
    const std::vector<int> seeds{2, 3};
#endif
    for (const char* guild : guilds) {
        for (const int seed : seeds) {
            const std::string run = std::string("bot --trials 0 --mode ") + GetParam() +
                                    " --guild " + guild + " --seed " + std::to_string(seed);
            const SimResult whole = RunSim(run);
            ASSERT_EQ(whole.m_ExitCode, 0) << run << '\n' << whole.m_Err;
            const std::string expected = BotStateHash(whole.m_Out);
            ASSERT_FALSE(expected.empty()) << whole.m_Out;
            for (const int every : {1, 3}) {
                const std::string resumed = run + " --resume-every " + std::to_string(every);
                const SimResult result = RunSim(resumed);
                ASSERT_EQ(result.m_ExitCode, 0) << resumed << '\n' << result.m_Err;
                EXPECT_FALSE(Contains(result.m_Out, "could not be continued")) << resumed;
                EXPECT_EQ(BotStateHash(result.m_Out), expected) << resumed;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, SimResumeTest,
                         testing::Values("Campaign", "Gauntlet", "Daily", "Endless",
                                         "EndlessSingleLane"));

// A data folder of its own, with a run saved after a few turns.
class SavedRunTest : public testing::Test {
protected:
    void SetUp() override {
        m_Folder = SimTempPath("saved-run");
        std::filesystem::remove_all(m_Folder);
        std::filesystem::create_directories(m_Folder);
        Play("skip\ntake\nplace\nwave\ntake\nrotate\nplace\nwave\nwave\noptions\nsave-quit\n",
             false);
        ASSERT_TRUE(std::filesystem::exists(RunSavePath()));
    }
    void TearDown() override { std::filesystem::remove_all(m_Folder); }

    SimResult Play(const std::string& a_Script, bool a_Resume) {
        const std::string script = m_Folder + "/script.txt";
        std::ofstream(script) << a_Script;
        return RunSim(std::string("play --seed 4 --guild Architects --data '") + m_Folder +
                      "' --script '" + script + "'" + (a_Resume ? " --resume" : ""));
    }
    std::string RunSavePath() const { return m_Folder + "/RunSave.json"; }
    std::string ReadFile(const std::string& a_Path) const {
        return platform::FileSystem::ReadFile(a_Path).value_or("");
    }
    platform::Json ReadJson(const std::string& a_Path) const {
        platform::Json json;
        EXPECT_TRUE(platform::ParseJson(ReadFile(a_Path), json)) << a_Path;
        return json;
    }

    std::string m_Folder;
};

// Save, continue, save again: every record comes back as it was written, and the file differs
// in nothing but its time stamp.
TEST_F(SavedRunTest, EveryRecordRoundTripsThroughAResume) {
    platform::Json first = ReadJson(RunSavePath());
    const SimResult resumed = Play("options\nsave-quit\n", true);
    ASSERT_EQ(resumed.m_ExitCode, 0) << resumed.m_Err;
    platform::Json second = ReadJson(RunSavePath());
    ASSERT_TRUE(first.contains("m_Records"));
    for (const auto& [name, record] : first["m_Records"].items()) {
        EXPECT_EQ(platform::DumpJson(second["m_Records"][name]), platform::DumpJson(record))
            << name;
    }
    first.erase("m_SavedTimeTicks");
    second.erase("m_SavedTimeTicks");
    EXPECT_EQ(platform::DumpJson(second), platform::DumpJson(first));
}

// Tower stats naming a projectile or range the content no longer has keep the fresh run's: the
// towers still fire, and the wave goes as it would have.
TEST_F(SavedRunTest, StaleTowerStatsNamesKeepTheFreshTemplates) {
    const std::string original = ReadFile(RunSavePath());
    const SimResult plain = Play("wave\n", true);
    ASSERT_EQ(plain.m_ExitCode, 0) << plain.m_Err;
    const std::regex names(R"re("m_Saved(Projectile|Range)TemplateName": "[^"]+")re");
    const std::string stale =
        std::regex_replace(original, names, R"re("m_Saved$1TemplateName": "Long Gone")re");
    ASSERT_NE(stale, original);
    platform::FileSystem::WriteFileAtomic(RunSavePath(), stale);
    const SimResult result = Play("wave\n", true);
    ASSERT_EQ(result.m_ExitCode, 0) << result.m_Err;
    EXPECT_FALSE(Contains(result.m_Err, "cannot be continued")) << result.m_Err;
    EXPECT_EQ(result.m_Out, plain.m_Out);
}

// A save that cannot be played on is said in plain words, kept as a ".bad" copy, and a new run
// starts on a fresh island; what the player earned stays in the progress file.
TEST_F(SavedRunTest, ASaveThatCannotBeRestoredIsKeptAsideAndANewRunStarts) {
    const std::string original = ReadFile(RunSavePath());
    const auto edited = [&original](const std::string& a_From, const std::string& a_To) {
        std::string text = original;
        const std::size_t at = text.find(a_From);
        return at == std::string::npos ? std::string() : text.replace(at, a_From.size(), a_To);
    };
    struct Case {
        const char* m_What;
        std::string m_File;
        const char* m_Message;
    };
    const Case cases[] = {
        {"cut short", original.substr(0, original.size() / 2), "is damaged"},
        {"a tile the content lacks", edited("\"Crystal Dock\"", "\"Sunken Crystal Dock\""),
         "a tile \"Sunken Crystal Dock\" the game no longer has"},
        {"a mode the game does not know", edited("\"m_GameMode\": 0", "\"m_GameMode\": 42"),
         "a mode this game does not know (42)"},
        {"a guild the game does not know", edited("\"m_Guild\": 1", "\"m_Guild\": 77"),
         "a guild this game does not know (77)"},
        {"a record missing", edited("\"Hand\":", "\"Handful\":"), "no record \"Hand\""},
    };
    const std::string other = SimTempPath("fresh-island");
    std::filesystem::create_directories(other);
    std::ofstream(other + "/script.txt") << "map\n";
    const SimResult fresh = RunSim("play --seed 4 --guild Architects --data '" + other +
                                   "' --script '" + other + "/script.txt'");
    std::filesystem::remove_all(other);
    ASSERT_EQ(fresh.m_ExitCode, 0) << fresh.m_Err;
    // The first turn and the island as a new run of the seed shows them.
    const std::string freshTurn = fresh.m_Out.substr(0, fresh.m_Out.find("> map"));
    ASSERT_FALSE(freshTurn.empty());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.m_What);
        ASSERT_FALSE(test.m_File.empty());
        std::filesystem::remove(RunSavePath() + ".bad");
        platform::FileSystem::WriteFileAtomic(RunSavePath(), test.m_File);
        const platform::Json progressBefore = ReadJson(m_Folder + "/SaveData.json");

        const SimResult result = Play("map\n", true);
        ASSERT_EQ(result.m_ExitCode, 0) << result.m_Err;
        EXPECT_TRUE(Contains(result.m_Err, test.m_Message)) << result.m_Err;
        EXPECT_EQ(ReadFile(RunSavePath() + ".bad"), test.m_File);
        // The new run's first turn, on a fresh island of the same seed.
        EXPECT_TRUE(result.m_Out.starts_with(freshTurn)) << result.m_Out;
        const platform::Json progressAfter = ReadJson(m_Folder + "/SaveData.json");
        EXPECT_EQ(progressAfter["m_GuildSaveData"], progressBefore["m_GuildSaveData"]);
        EXPECT_EQ(progressAfter["m_CompletedQuests"], progressBefore["m_CompletedQuests"]);
    }
}

}  // namespace

namespace {

// Yesterday's unfinished daily never blocks today's: today's run is saved under today's seed,
// and continued the same day.
TEST(SimDailyResumeTest, ADailyRunIsSavedUnderTheDayItIsPlayed) {
    const std::string folder = SimTempPath("daily-resume");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto play = [&folder](const char* a_Date, const char* a_Script, bool a_Resume) {
        const std::string script = folder + "/script.txt";
        std::ofstream(script) << a_Script;
        return RunSim(std::string("play --mode Daily --date ") + a_Date + " --data '" + folder +
                      "' --script '" + script + "'" + (a_Resume ? " --resume" : ""));
    };
    const auto saved = [&folder] {
        platform::Json json;
        platform::ParseJson(platform::FileSystem::ReadFile(folder + "/RunSave.json").value_or(""),
                            json);
        return json;
    };
    ASSERT_EQ(play("2025-03-14", "choose 1\nskip\noptions\nsave-quit\n", false).m_ExitCode, 0);
    EXPECT_EQ(saved()["m_Summary"]["m_Seed"], 20250314);
    // The next day the saved daily is not offered: a new run, saved under the new day.
    const SimResult nextDay = play("2025-03-15", "choose 1\nskip\noptions\nsave-quit\n", true);
    ASSERT_EQ(nextDay.m_ExitCode, 0) << nextDay.m_Err;
    const platform::Json today = saved();
    EXPECT_EQ(today["m_Summary"]["m_Seed"], 20250315);
    // And that run is continued the same day, its skipped card still gone.
    const SimResult resumed = play("2025-03-15", "options\nsave-quit\n", true);
    ASSERT_EQ(resumed.m_ExitCode, 0) << resumed.m_Err;
    EXPECT_EQ(saved()["m_Records"]["Hand"], today["m_Records"]["Hand"]);
    EXPECT_EQ(saved()["m_Summary"]["m_Seed"], 20250315);
    std::filesystem::remove_all(folder);
}

}  // namespace

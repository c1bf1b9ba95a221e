/*
 * Checks what RecordRunEnd stores and reports when a run ends, by mode, by kind of ending and by
 * wave reached. SetUp builds a small five-wave campaign, Enter starts a real run in it and jumps
 * to the wanted wave, and the test then calls RecordRunEnd and compares the report with the
 * inventory. Progress from before the run has to be stored first, because the expected result
 * depends on it. Tests with several cases rebuild the whole fixture for each one, while the
 * gauntlet test keeps its inventory across runs to let the level build up.
 */
#include "core/flow/RunEndRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/RunFixture.h"
#include "persistence/Ticks.h"
#include "platform/WallClock.h"

namespace run_test {
namespace {

using Mode = DescriptionGameMode::Type;
using Lanes = DescriptionGameMode::Lanes;
using G = Guild::Type;
using C = Campaign::Type;

// A run in its build phase, on a campaign of five waves whose tile groups open at levels 0 to 5.
class RunEndRecordTest : public RunTest {
protected:
    static constexpr int kArcheryWaves = 5;

    void SetUp() override {
        RunTest::SetUp();
        ContentManager& content = ContentManager::Instance();
        auto archery = std::make_unique<Campaign>("Longbow Coast");
        archery->m_Type = C::Archery;
        archery->m_NumWaves = kArcheryWaves;
        // The loop includes both ends, so six groups are made for five waves: level 0 is open
        // before any progress, and levels 1 to 5 open one per wave.
        for (int level = 0; level <= kArcheryWaves; ++level) {
            auto group = std::make_unique<TileGroup>("Group " + std::to_string(level));
            // Listed out of order: the display pages them by level.
            group->m_ExpansionUnlockAtLevel = kArcheryWaves - level;
            archery->m_ContentTileGroups.push_back(&content.Own(std::move(group)));
        }
        // The content manager takes ownership and m_Archery only borrows the campaign, so the
        // pointer is good until the next TearDown and is set anew by each SetUp.
        m_Archery = &content.Own(std::move(archery));
        content.m_CampaignTemplates = {m_Archery, m_TrainingGrounds};
        content.m_NumChallengesPerCompletedCampaign = 2;
    }

    void Enter(Mode a_Mode, G a_Guild, int a_Wave) {
        // Mode and campaign are chosen before StartRun, so that the run is set up from them.
        GameFlowManager::Instance().SetGameMode(a_Mode, Lanes::Multi);
        ContentManager::Instance().SetActiveCampaign(C::Archery);
        StartRun(a_Mode, a_Guild);
        ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
        // No wave is played to get here. The wave is held both as a resource and in the score, and
        // the two are set together so that they agree when the run's end is recorded.
        Resources().SetResource(Resource::Wave, a_Wave);
        Game().m_Score->m_WaveReached = a_Wave;
    }

    static InventoryManager& Inventory() { return InventoryManager::Instance(); }

    // Keeps the order of the report, so comparing with an ascending list also checks that the
    // groups were sorted, since the campaign lists them from level 5 down to 0.
    static std::vector<int> Levels(const RunEndReport& a_Report) {
        std::vector<int> levels;
        for (const UnlockedItem& item : a_Report.m_NewlyUnlocked) {
            levels.push_back(item.m_Level);
        }
        return levels;
    }

    const Campaign* m_Archery = nullptr;
};

// What the end of a campaign run stores and lists, by how far the best guild had come before.
TEST_F(RunEndRecordTest, ACampaignRunRaisesItsProgressAndListsWhatThatOpened) {
    struct Case {
        const char* m_Name;
        GameEndState m_End;
        int m_Wave;
        // Another guild's progress in the campaign before the run.
        int m_BestBefore;
        std::vector<int> m_Unlocked;
        int m_ProgressAfter;
    };
    // The levels listed are those above the old best of all guilds, up to the wave reached. With a
    // best of 1 and wave 3 they are 2 and 3; with a best of 4 and wave 2 there are none, although
    // the playing guild's own progress still becomes 2.
    const std::vector<Case> cases = {
        {"victory from nothing", GameEndState::Victory, kArcheryWaves, 0, {1, 2, 3, 4, 5}, 5},
        {"defeat past the best", GameEndState::Defeat, 3, 1, {2, 3}, 3},
        {"defeat below the best", GameEndState::Defeat, 2, 4, {}, 2},
        {"abandoned on the first wave", GameEndState::Abandon, 0, 0, {}, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.m_Name);
        // The test framework has already run SetUp once and will run TearDown once more at the
        // end, so calling them in this order keeps the pairs matched and gives each case a clean
        // inventory.
        TearDown();
        SetUp();
        Inventory().SetCampaignProgress(G::Merchants, C::Archery, test.m_BestBefore);
        Enter(Mode::Campaign, G::Founders, test.m_Wave);
        const RunEndReport report = RecordRunEnd(test.m_End);
        EXPECT_EQ(Levels(report), test.m_Unlocked);
        EXPECT_EQ(Inventory().GetCampaignProgress(G::Founders, C::Archery), test.m_ProgressAfter);
        // The other guild's progress feeds the comparison but must not be changed by this guild's
        // run.
        EXPECT_EQ(Inventory().GetCampaignProgress(G::Merchants, C::Archery), test.m_BestBefore);
        EXPECT_EQ(report.m_Score, Game().m_Score->CalculateScore());
        EXPECT_EQ(report.m_NumWaves, kArcheryWaves);
        // A defeat line is expected for an abandoned run as well as for a defeat; only a victory
        // leaves it empty.
        EXPECT_EQ(report.m_DefeatLine.empty(), test.m_End == GameEndState::Victory);
    }
}

TEST_F(RunEndRecordTest, EachModeRecordsItsOwnResult) {
    struct Case {
        const char* m_Name;
        Mode m_Mode;
        GameEndState m_End;
        int m_Wave;
        // Gauntlet: the challenge level after; Endless: the stored level after.
        int m_LevelAfter;
        bool m_GauntletUnlocksShown;
        bool m_DailyRecorded;
    };
    // One completed campaign earns two challenges: levels 0 and 1 can still rise.
    const std::vector<Case> cases = {
        {"gauntlet victory", Mode::Gauntlet, GameEndState::Victory, 40, 1, true, false},
        {"gauntlet defeat", Mode::Gauntlet, GameEndState::Defeat, 12, 0, false, false},
        {"gauntlet abandoned", Mode::Gauntlet, GameEndState::Abandon, 12, 0, false, false},
        {"endless past its best", Mode::Endless, GameEndState::Defeat, 7, 7, false, false},
        {"endless below its best", Mode::Endless, GameEndState::Abandon, 3, 5, false, false},
        {"daily of today", Mode::Daily, GameEndState::Defeat, 9, 0, false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.m_Name);
        TearDown();
        SetUp();
        // Progress equal to the campaign's five waves marks it as completed, which is what lets a
        // gauntlet victory raise the level from 0 to 1. The same value must still be there after
        // the run.
        Inventory().SetCampaignProgress(G::Founders, C::Archery, kArcheryWaves);
        Inventory().SetEndlessLevelReached(G::Founders, 5, Lanes::Multi);
        Enter(test.m_Mode, G::Founders, test.m_Wave);
        const RunEndReport report = RecordRunEnd(test.m_End);
        if (test.m_Mode == Mode::Gauntlet) {
            EXPECT_EQ(Inventory().GetChallengeModeLevel(G::Founders), test.m_LevelAfter);
        }
        if (test.m_Mode == Mode::Endless) {
            EXPECT_EQ(Inventory().GetEndlessLevelReached(G::Founders, Lanes::Multi),
                      test.m_LevelAfter);
            // The stored best is 5, so wave 7 replaces it and is reported as new, while wave 3
            // leaves 5 in place.
            EXPECT_EQ(report.m_NewEndlessLevel, test.m_Wave > 5);
        }
        EXPECT_EQ(report.m_ShowGauntletUnlocks, test.m_GauntletUnlocksShown);
        EXPECT_EQ(report.m_DailyRecorded, test.m_DailyRecorded);
        EXPECT_TRUE(report.m_NewlyUnlocked.empty());
        // Only a campaign run moves campaign progress.
        EXPECT_EQ(Inventory().GetCampaignProgress(G::Founders, C::Archery), kArcheryWaves);
        // Daily results are kept by UTC date. The lookup runs for the other modes too, where it
        // must find nothing.
        const std::optional<DailyStats> today =
            Inventory().GetDailyModeStats(ticks::UtcDateTicksAt(platform::WallClock::Now()));
        EXPECT_EQ(today.has_value(), test.m_DailyRecorded);
        if (today) {
            EXPECT_EQ(today->m_ScoreBest, report.m_Score);
            EXPECT_EQ(today->m_Wave, test.m_Wave);
            EXPECT_EQ(Inventory().m_SaveData.m_DailyModeScore, report.m_Score);
        }
    }
}

// The gauntlet rises one level per victory up to what the completed campaigns earn; the line
// that more challenges wait shows while a level beyond the new one is still to come.
TEST_F(RunEndRecordTest, GauntletLevelsStopAtTheChallengesEarned) {
    Inventory().SetCampaignProgress(G::Founders, C::Archery, kArcheryWaves);
    // Two challenges are earned. The first victory goes from 0 to 1 with level 2 still to come,
    // the second goes from 1 to 2 with nothing beyond it, and the third has no level left to
    // raise.
    const std::vector<std::pair<bool, bool>> expected = {
        {true, true}, {true, false}, {false, false}};
    for (std::size_t run = 0; run < expected.size(); ++run) {
        SCOPED_TRACE(run);
        // Ends the previous run but leaves the inventory alone, so the challenge level carries
        // over from one pass to the next.
        GameFlowManager::Instance().CleanupGameScene();
        Enter(Mode::Gauntlet, G::Founders, 40);
        const RunEndReport report = RecordRunEnd(GameEndState::Victory);
        EXPECT_EQ(report.m_ChallengeLevelRaised, expected[run].first);
        EXPECT_EQ(report.m_ShowGauntletUnlocks, expected[run].second);
    }
    EXPECT_EQ(Inventory().GetChallengeModeLevel(G::Founders), 2);
}

// A daily run is recorded only on its own day: one played past midnight keeps nothing.
TEST_F(RunEndRecordTest, ADailyFromAnotherDayRecordsNothing) {
    Enter(Mode::Daily, G::Founders, 9);
    // The clock moves after the run has started and before it ends. A full 24 hours changes the
    // UTC date whatever the time of day the test runs at.
    platform::WallClock::SetFixed(platform::WallClock::Now() + std::chrono::hours{24});
    const RunEndReport report = RecordRunEnd(GameEndState::Defeat);
    platform::WallClock::Set({});
    EXPECT_FALSE(report.m_DailyRecorded);
    EXPECT_EQ(Inventory().m_SaveData.m_DailyModeScore, 0);
    EXPECT_TRUE(Inventory().m_StatsSaveData.m_StatsDaily.empty());
}

TEST_F(RunEndRecordTest, TheLegacyBonusComesFromTheTwentiethWaveAndNeverFromADaily) {
    struct Case {
        Mode m_Mode;
        GameEndState m_End;
        int m_Wave;
        bool m_Bonus;
    };
    // Waves count from zero, so 19 is the twentieth wave and 18 falls just short. The daily cases
    // reach far enough, one even with a victory, and still earn nothing.
    for (const Case& test : {Case{Mode::Campaign, GameEndState::Defeat, 18, false},
                             Case{Mode::Campaign, GameEndState::Defeat, 19, true},
                             Case{Mode::Gauntlet, GameEndState::Abandon, 19, true},
                             Case{Mode::Endless, GameEndState::Abandon, 18, false},
                             Case{Mode::Daily, GameEndState::Defeat, 19, false},
                             Case{Mode::Daily, GameEndState::Victory, 40, false}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(test.m_Mode)) + " wave " +
                     std::to_string(test.m_Wave));
        TearDown();
        SetUp();
        Enter(test.m_Mode, G::Founders, test.m_Wave);
        const RunEndReport report = RecordRunEnd(test.m_End);
        EXPECT_EQ(report.m_LegacyBonusEarned, test.m_Bonus);
        // The flag is stored in the save data, so without the fresh fixture a bonus from one case
        // would still be set in a later case that expects none.
        EXPECT_EQ(Inventory().m_SaveData.m_HasLegacyBonus, test.m_Bonus);
    }
}

// The end of the run drops the saved run first, whatever the mode.
TEST_F(RunEndRecordTest, TheSavedRunGoes) {
    Enter(Mode::Campaign, G::Founders, 2);
    // Set only once the run is in its build phase: if it were set before StartRun, the run would
    // try to resume a save instead of starting new.
    Inventory().m_SaveData.m_HasSaveGameState = true;
    RecordRunEnd(GameEndState::Defeat);
    EXPECT_FALSE(Inventory().m_SaveData.m_HasSaveGameState);
}

}  // namespace
}  // namespace run_test
